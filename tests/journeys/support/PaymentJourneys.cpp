#include "tests/journeys/support/PaymentJourneys.h"

#include "account/cards/AddCardPresenter.h"
#include "tests/support/AppDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace varnholm::testing {

std::vector<sandbox::LoggedRequest> RequestsTo(const AppDriver& app, const std::string& method,
                                               const std::string& pathStart) {
    std::vector<sandbox::LoggedRequest> found;
    for (const sandbox::LoggedRequest& request : app.Requests()) {
        if (request.method == method && request.path.rfind(pathStart, 0) == 0) {
            found.push_back(request);
        }
    }
    return found;
}

bool RunUntil(AppDriver& app, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 45000) {
            return false;
        }
        app.Advance(std::chrono::milliseconds(1));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    app.Settle();
    return true;
}

void FillCardForm(AddCardPresenter& screen, const char* number, const char* expiry, const char* name,
                  const char* button) {
    if (!screen.GetWebView()) {
        return;
    }
    screen.GetWebView()->EvaluateJavaScript(
        QStringLiteral("document.getElementById('number').value = '%1';"
                       "document.getElementById('expiry').value = '%2';"
                       "document.getElementById('cvc').value = '123';"
                       "document.getElementById('name').value = '%3';"
                       "document.querySelector('button[value=%4]').click();")
            .arg(QLatin1String(number), QLatin1String(expiry), QLatin1String(name), QLatin1String(button)));
}

}  // namespace varnholm::testing
