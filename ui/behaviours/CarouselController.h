#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/widgets/SnappingPager.h"
#include "platform/widgets/Toggle.h"

#include <QList>

namespace varnholm {

/// A page carousel: the paged view with one dot per page, the current page's dot lit.
class CarouselController : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::SnappingPager* pager MEMBER pager_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::ToggleGroup* dotGroup MEMBER dotGroup_ REQUIRED)

public:
    /// Collects the dots, lights the first and shows the first page.
    virtual void Init();
    /// The page, each time another one is reached.
    rx::Observable<int> OnPageChangedAsObservable() const { return pageChanged_.AsObservable(); }
    /// Lights exactly the dot of `activePage`.
    void SetPageIndicator(int activePage);

protected:
    widgets::SnappingPager* Pager() const { return pager_; }
    virtual void OnPageChanged(int page);
    void OnStarted() override { Init(); }
    void OnDestroying() override { pageWatch_.Dispose(); }

private:
    widgets::SnappingPager* pager_ = nullptr;
    widgets::ToggleGroup* dotGroup_ = nullptr;
    QList<widgets::Toggle*> dots_;
    rx::Subject<int> pageChanged_;
    rx::Disposable pageWatch_;
};

}  // namespace varnholm
