#pragma once

#include "shell/binding/ITitledViewModel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// The title-bar part of a parking page: its title key, the navigation button, no info button
/// and its analytics name.
class TitledPage : public ITitledViewModel {
public:
    TitledPage(QString titleKey, QString analyticsName)
        : titleKey_(std::move(titleKey)), analyticsName_(std::move(analyticsName)) {}

    rx::ReactiveProperty<QString>& TitleKey() override { return titleKey_; }
    rx::ReactiveProperty<bool>& IsNavigationButtonHidden() override { return navigationButtonHidden_; }
    rx::ReactiveProperty<std::shared_ptr<const std::function<void()>>>& InfoButtonAction() override {
        return infoButtonAction_;
    }
    std::optional<QString> AnalyticsName() const override { return analyticsName_; }

private:
    rx::ReactiveProperty<QString> titleKey_;
    rx::ReactiveProperty<bool> navigationButtonHidden_{false};
    rx::ReactiveProperty<std::shared_ptr<const std::function<void()>>> infoButtonAction_;
    QString analyticsName_;
};

}  // namespace varnholm
