/*
 * Tests the popup view models without a view: back presses, closes and page changes go in, and the
 * streams they feed are recorded in local vectors and counters. Values arrive during the call
 * itself, so the checks need no frames or waiting. The handles returned by Subscribe are kept in
 * locals for the rest of each test.
 */
#include "ui/popups/MultiPagePopupBaseVM.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// Adds nothing to its base; the test tells pages apart by pointer.
struct Page : ICustomControlViewModel {};

class Undismissable : public ResultPopupControlViewModel<PopupResult> {
public:
    bool AllowDismiss() const override { return false; }
};

TEST(PopupViewModelTest, BackClosesWithTheDefaultResultOnlyWhenDismissalIsAllowed) {
    ResultPopupControlViewModel<PopupResult> popup;
    std::vector<PopupResult> results;
    int plainCloses = 0;
    auto a = popup.ClosedWithResult().Subscribe([&](const PopupResult& r) { results.push_back(r); });
    auto b = popup.Closed().Subscribe([&](const rx::Unit&) { ++plainCloses; });
    popup.OnBackPressed();
    // A close after Back still reports, so the view model does not latch after its first result.
    // The plain Closed stream stays silent for both.
    popup.Close(PopupResult::Ok);
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Indeterminate, PopupResult::Ok}));
    EXPECT_EQ(plainCloses, 0);

    Undismissable locked;
    int lockedCloses = 0;
    auto c = locked.ClosedWithResult().Subscribe([&](const PopupResult&) { ++lockedCloses; });
    locked.OnBackPressed();
    EXPECT_EQ(lockedCloses, 0);
}

TEST(PopupViewModelTest, APageStackNeedsOneBackPerPageAndThenCloses) {
    MultiPagePopupBaseVM<ICustomControlViewModel, PopupResult> popup;
    const auto first = std::make_shared<Page>();
    const auto second = std::make_shared<Page>();
    std::vector<ViewModelPtr> shown;
    std::vector<PopupResult> results;
    auto a = popup.CurrentPageViewModel().Subscribe([&](const ViewModelPtr& page) { shown.push_back(page); });
    auto b = popup.ClosedWithResult().Subscribe([&](const PopupResult& r) { results.push_back(r); });
    popup.Navigate(first);
    popup.Navigate(second);
    popup.Navigate(second);  // the same page again: one more entry, nothing new to see
    EXPECT_EQ(popup.PageCount(), 3u);
    popup.OnBackPressed();
    EXPECT_EQ(popup.CurrentPageViewModel().Value(), second);
    popup.OnBackPressed();
    EXPECT_EQ(popup.CurrentPageViewModel().Value(), first);
    EXPECT_TRUE(results.empty());
    popup.OnBackPressed();
    EXPECT_EQ(results, std::vector<PopupResult>{PopupResult::Indeterminate});
    EXPECT_EQ(shown.front(), nullptr);
    // The six are null on subscribing, first, second and second again from Navigate, then second
    // and first from two Backs. The closing Back adds none.
    EXPECT_EQ(shown.size(), 6u);
}

}  // namespace
}  // namespace varnholm
