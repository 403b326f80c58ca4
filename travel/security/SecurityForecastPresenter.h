/*
 * Declares a screen whose widgets are wired in through required properties and whose state is
 * small: the title bar options, the page objects and the index of the shown tab. View model
 * changes rebuild the pages, bindings connect the tabs, and both ShowTab and OnResized end in
 * LayOutPages.
 */
#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/screens/CustomPresenter.h"
#include "travel/common/TabPages.h"
#include "travel/security/SecurityForecastPresenterVM.h"

#include <QList>

namespace varnholm {

/// The security forecast screen: a tab per terminal over pages that sit side by side, so that both
/// terminals poll and draw while the screen is open.
class SecurityForecastPresenter : public CustomPresenter<SecurityForecastPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* firstTab MEMBER _firstTab REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* secondTab MEMBER _secondTab REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* firstLabel MEMBER _firstLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* secondLabel MEMBER _secondLabel REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* tabHighlight MEMBER _tabHighlight REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* pages MEMBER _tabPageInstance REQUIRED)

public:
    // Handed to RebuildTabPages as the template to create each page from.
    static constexpr const char* PageTemplate = "controls/SecurityForecastTabPage";

    SecurityForecastPresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("SecurityForecastPage"); }

protected:
    void OnViewModelChanged(const std::shared_ptr<SecurityForecastPresenterVM>& oldValue,
                            const std::shared_ptr<SecurityForecastPresenterVM>& newValue) override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    // Page widths and offsets are computed numbers, so they have to be worked out again for a new
    // size.
    void OnResized() override;

private:
    void ShowTab(int index);
    // Reads shownTab_, so ShowTab must store the new index before calling it.
    void LayOutPages();

    widgets::Button* _firstTab = nullptr;
    widgets::Button* _secondTab = nullptr;
    widgets::TextElement* _firstLabel = nullptr;
    widgets::TextElement* _secondLabel = nullptr;
    scene::SceneObject* _tabHighlight = nullptr;
    // The container of the pages; its width is the width of one page.
    scene::SceneObject* _tabPageInstance = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
    // Entries can be null, and LayOutPages checks each one.
    TabPageObjects pageObjects_;
    // The index of the page placed at x 0; starting at 0 gives the layout a valid index before the
    // first ShowTab.
    int shownTab_ = 0;
};

}  // namespace varnholm
