#pragma once

#include "ui/forms/FormPresenter.h"

namespace varnholm {

/// The base of the page-by-page account forms: a bar without a background that carries the form's
/// title, back to the account menu after a success, and back to the form after a failure (home as
/// the new root when the form has left the stack meanwhile).
class AccountFormPresenter : public FormPresenter {
    Q_OBJECT

public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }

protected:
    explicit AccountFormPresenter(const QString& titleKey);

    void SuccessPresenterCallback() override;
    void FailPresenterCallback() override;

private:
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
