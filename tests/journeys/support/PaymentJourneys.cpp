/*
 * Helpers for the payment journeys: a check that the view factory has a template for a fixed set
 * of control view models, a filter over the logged requests, a loop that runs the app until a
 * condition holds, and a script that fills in and submits the card form. They keep no state of
 * their own and work on the app or screen passed in.
 */
#include "tests/journeys/support/PaymentJourneys.h"

#include "account/cards/AddCardPresenter.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "tests/support/AppDriver.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/ScrollViewControlViewModel.h"
#include "ui/controls/TitleBarVM.h"
#include "ui/controls/TupleVM.h"
#include "ui/progress/FullScreenProgressVM.h"
#include "ui/progress/ProgressControlVM.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <typeindex>

namespace varnholm::testing {

bool KitDrawsPaymentScreens(AppDriver& app) {
    const ViewFactory& factory = app.GetApp().Navigation().ViewFactory();
    // type_info objects cannot be copied into a list, so each is wrapped in a type_index, which is
    // also what the factory is asked with.
    for (const std::type_index type :
         {std::type_index(typeid(TitleBarVM)), std::type_index(typeid(TupleVM)),
          std::type_index(typeid(ScrollViewControlViewModel)), std::type_index(typeid(CheckboxControlViewModel)),
          std::type_index(typeid(FullScreenProgressVM)), std::type_index(typeid(ProgressControlVM)),
          std::type_index(typeid(ImageControlViewModel)), std::type_index(typeid(IconButtonControlViewModel))}) {
        if (!factory.TemplatePath(type)) {
            return false;
        }
    }
    return true;
}

std::vector<sandbox::LoggedRequest> RequestsStartingWith(const AppDriver& app, const std::string& method,
                                                         const std::string& pathStart) {
    std::vector<sandbox::LoggedRequest> found;
    for (const sandbox::LoggedRequest& request : app.Requests()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "cards" matches "cards/7" but not "my/cards". An empty pathStart matches
        // every path.
        if (request.method == method && request.path.rfind(pathStart, 0) == 0) {
            found.push_back(request);
        }
    }
    return found;
}

bool RunUntil(AppDriver& app, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    // The condition is looked at before the time limit, so one that already holds costs no app
    // time, and one met in the last round still counts. The limit is in real milliseconds, not the
    // app's clock.
    while (!done()) {
        if (timer.elapsed() > 45000) {
            return false;
        }
        app.Advance(std::chrono::milliseconds(1));
        // Handles pending Qt events for up to 20 ms, returning sooner when none are left; without
        // it, answers delivered through the event loop would never reach the app here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    app.Settle();
    return true;
}

void FillCardForm(AddCardPresenter& screen, const char* number, const char* expiry, const char* name,
                  const char* button) {
    // With no web view nothing is typed and the caller is not told.
    if (!screen.GetWebView()) {
        return;
    }
    // The four values are filled in by one arg call, so a "%2" inside a value is not replaced in
    // turn. They land in single-quoted script strings, and the button in an unquoted selector, so
    // plain words and digits are expected.
    screen.GetWebView()->EvaluateJavaScript(
        QStringLiteral("document.getElementById('number').value = '%1';"
                       "document.getElementById('expiry').value = '%2';"
                       "document.getElementById('cvc').value = '123';"
                       "document.getElementById('name').value = '%3';"
                       "document.querySelector('button[value=%4]').click();")
            .arg(QLatin1String(number), QLatin1String(expiry), QLatin1String(name), QLatin1String(button)));
}

}  // namespace varnholm::testing
