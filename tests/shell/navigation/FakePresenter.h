#pragma once

#include "platform/rx/Subject.h"
#include "shell/screens/IPresenter.h"

#include <QObject>

#include <memory>
#include <vector>

namespace varnholm::testing {

/// A screen whose transitions the test finishes by hand, recording what the manager asked of it.
class FakePresenter : public QObject, public IPresenter {
    Q_OBJECT

public:
    explicit FakePresenter(QString name, bool immediate = true) : name(std::move(name)), immediate(immediate) {}

    rx::Observable<TransitionArgs> TransitionIn() override { return Start("in"); }
    rx::Observable<TransitionArgs> TransitionOut() override { return Start("out"); }
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override { return options.AsObservable(); }
    TitleBarOptionsPtr TitleBarOptions() const override { return options.Value(); }
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override {
        log.push_back("back");
        // Remembers the screen that was left and the value handed over, so a test can check both;
        // the pointer is not owned.
        revealedBy = previous;
        lastParameter = parameter;
        visible = true;
    }
    void Hide() override {
        log.push_back("hide");
        visible = false;
    }
    std::optional<QString> AnalyticsName() const override { return name; }
    QObject* PresenterObject() override { return this; }

    /// Ends the running transition.
    void Finish() {
        if (running) {
            // Taken out of the member before completing, because a subscriber may start the next
            // transition and fill running again. With nothing running, Finish does nothing.
            auto subject = std::move(running);
            subject->OnCompleted();
        }
    }

    QString name;
    bool immediate;
    bool visible = false;
    std::vector<QString> log;
    IPresenter* revealedBy = nullptr;
    std::any lastParameter;
    rx::BehaviorSubject<TitleBarOptionsPtr> options;
    std::shared_ptr<rx::Subject<TransitionArgs>> running;

private:
    rx::Observable<TransitionArgs> Start(const char* what) {
        log.push_back(what);
        // Changes as the transition starts, not as it ends, so an outgoing screen counts as
        // invisible even before Finish.
        visible = QString(what) == "in";
        if (immediate) {
            return rx::Observable<TransitionArgs>::Create([](rx::Emitter<TransitionArgs> emitter) {
                emitter.OnNext(TransitionArgs{});
                emitter.OnCompleted();
                return rx::Disposable();
            });
        }
        // Replaces the subject of an unfinished transition, so Finish completes the latest one and
        // the earlier one never completes.
        running = std::make_shared<rx::Subject<TransitionArgs>>();
        return running->AsObservable();
    }
};

/// A screen that destroys itself when it leaves the stack.
class FakeViewModelPresenter : public FakePresenter, public IBackStackLifecycleListener {
    Q_OBJECT

public:
    using FakePresenter::FakePresenter;
    // Deletion waits for the event loop, so the caller may still use the object after this
    // returns. Instances must be created with new.
    void OnRemovedFromBackStack() override { deleteLater(); }
};

/// A screen that keeps Back for itself until told otherwise.
class FakePagedPresenter : public FakePresenter, public IBackNavigationHandler {
    Q_OBJECT

public:
    using FakePresenter::FakePresenter;
    // With two pages the first Back is held (2 > 1, leaving 1) and the second goes through. A
    // forced Back is never held and, through the short circuit, leaves the count alone.
    bool OverrideBack(bool force) override { return !force && pages-- > 1; }
    int pages = 1;
};

// Adds no behaviour; its own staticMetaObject lets the manager tell the home screen from other
// FakePresenters.
class HomePresenter : public FakePresenter {
    Q_OBJECT

public:
    HomePresenter() : FakePresenter("Home") {}
};

}  // namespace varnholm::testing
