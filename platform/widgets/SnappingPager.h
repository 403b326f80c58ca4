#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"

namespace varnholm::widgets {

class ScrollRect;

/// Pages side by side in a horizontal ScrollRect on the same object, one view wide each. A
/// swipe glides to the next or previous page, a slow drag to the nearest; Next and Previous
/// buttons step through them, and Next on the last page can submit.
class SnappingPager : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* nextButton READ NextButton WRITE SetNextButton NOTIFY changed)
    Q_PROPERTY(varnholm::widgets::Button* previousButton READ PreviousButton WRITE SetPreviousButton NOTIFY changed)
    Q_PROPERTY(bool submitAfterLastPage READ SubmitAfterLastPage WRITE SetSubmitAfterLastPage NOTIFY changed)

public:
    int CurrentPage() const { return currentPage_; }
    int PageCount() const;
    /// Glides to `page`; a page outside 0 to PageCount() - 1 is ignored.
    void ChangePage(int page);
    void NextScreen();
    void PreviousScreen();
    /// The new page on every change.
    rx::Observable<int> PageChanged() const { return pageChanged_.AsObservable(); }
    /// Next pressed on the last page with submitAfterLastPage set.
    rx::Observable<rx::Unit> Submitted() const { return submitted_.AsObservable(); }

    Button* NextButton() const { return next_.get(); }
    void SetNextButton(Button* button);
    Button* PreviousButton() const { return previous_.get(); }
    void SetPreviousButton(Button* button);
    bool SubmitAfterLastPage() const { return submitAfterLastPage_; }
    void SetSubmitAfterLastPage(bool submit);
    /// Re-reads the Next button's state (after subscribing to Submitted, for one).
    void UpdateButtons();

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnResized() override { ArrangePages(); }

private:
    void ArrangePages();
    void GlideTo(int page);
    void OnDragEnded();
    double PageWidth() const;

    ScrollRect* scrollRect_ = nullptr;
    int currentPage_ = 0;
    bool submitAfterLastPage_ = false;
    scene::ScenePtr<Button> next_;
    scene::ScenePtr<Button> previous_;
    rx::Disposable dragEnded_;
    rx::Disposable nextClicks_;
    rx::Disposable previousClicks_;
    rx::Disposable childrenWatch_;
    rx::Disposable glide_;
    rx::Subject<int> pageChanged_;
    rx::Subject<rx::Unit> submitted_;
};

}  // namespace varnholm::widgets
