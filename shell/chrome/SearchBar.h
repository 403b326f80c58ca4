#pragma once

#include "platform/rx/Subject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/View.h"

namespace varnholm {

class ViewManager;

/// The search field that slides over the title bar. It publishes the text after every edit and
/// closes itself, emptied, whenever another screen becomes current, so no screen inherits an old query.
class SearchBar : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::InputField* inputField MEMBER _inputField REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* clearButton MEMBER _clearButton REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* placeholderText MEMBER _placeholderText REQUIRED)

public:
    /// What a screen asks of the field through its title-bar options.
    using Options = varnholm::SearchBarOptions;

    static constexpr const char* DefaultPlaceholderKey = "TitleBar.SearchBar.Placeholder";

    /// Follows the current screen of `manager` and closes at once and at every change.
    void Start(ViewManager& manager);

    /// The field's text after every edit, the clearing ones included.
    rx::Observable<QString> SearchStream() const { return searchStream_.AsObservable(); }
    QString SearchTerm() const { return _inputField ? _inputField->Text() : QString(); }
    bool Active() const { return _active; }

    /// Shows the text of `textKey`, or the default placeholder when it is empty.
    void SetPlaceholderText(const QString& textKey);
    /// Closes the field when it is open, otherwise opens it.
    void Toggle();

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;

    widgets::InputField* _inputField = nullptr;
    widgets::Button* _clearButton = nullptr;
    LocalizedTextLabel* _placeholderText = nullptr;

protected:
    void OnDestroying() override { life_.Dispose(); }

private:
    bool _active = false;
    rx::Subject<QString> searchStream_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
