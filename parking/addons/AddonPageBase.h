/*
 * Holds the title, footer and analytics state that the add-on sheet reads from its current page,
 * leaving the footer click handlers to the derived page.
 */
#pragma once

#include "parking/addons/IParkingAddonPageVM.h"

#include <optional>

namespace varnholm {

/// The title and footer state every add-on page keeps.
class AddonPageBase : public IParkingAddonPageVM {
public:
    AddonPageBase(QString titleKey, QString footerKey, QString analyticsName, bool footerEnabled)
        : isFooterButtonEnabled_(footerEnabled),
          footerButtonTextKey_(std::move(footerKey)),
          titleKey_(std::move(titleKey)),
          analyticsName_(std::move(analyticsName)) {}

    // Handed out read-only; a derived page changes it through the protected member.
    rx::ReadOnlyReactiveProperty<bool> IsFooterButtonEnabled() const override {
        return isFooterButtonEnabled_.AsReadOnly();
    }
    rx::ReadOnlyReactiveProperty<QString> FooterButtonTextKey() const override {
        return footerButtonTextKey_.AsReadOnly();
    }
    rx::ReactiveProperty<QString>& TitleKey() override { return titleKey_; }
    rx::ReactiveProperty<bool>& IsNavigationButtonHidden() override { return isNavigationButtonHidden_; }
    /// Always empty: add-on pages have no info button.
    rx::ReactiveProperty<std::shared_ptr<const std::function<void()>>>& InfoButtonAction() override {
        // Reset on each call, so an action stored through the returned reference is gone at the
        // next call.
        infoButtonAction_.SetValue(nullptr);
        return infoButtonAction_;
    }
    // Has a value for pages built on this class, even if the name is an empty string.
    std::optional<QString> AnalyticsName() const override { return analyticsName_; }

protected:
    rx::ReactiveProperty<bool> isFooterButtonEnabled_;

private:
    // Private and exposed read-only, so the footer's text key stays as constructed.
    rx::ReactiveProperty<QString> footerButtonTextKey_;
    rx::ReactiveProperty<QString> titleKey_;
    rx::ReactiveProperty<bool> isNavigationButtonHidden_{false};
    rx::ReactiveProperty<std::shared_ptr<const std::function<void()>>> infoButtonAction_;
    QString analyticsName_;
};

}  // namespace varnholm
