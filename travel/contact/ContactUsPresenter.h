#pragma once

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "shell/screens/Presenter.h"

#include <memory>

namespace varnholm {

class Service;

/// The contact screen: the operator's channels from its template, the information desk on the map
/// once the desk is found in the services directory, the map itself and the phone line.
class ContactUsPresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* openOnMapButton MEMBER _openOnMapButton REQUIRED)

public:
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Contact Us"); }
    /// Opens the map and highlights the information desk there.
    void OpenOnMap();

protected:
    void OnCreated() override;
    void OnDestroying() override { life_.Dispose(); }

private:
    widgets::Button* _openOnMapButton = nullptr;
    std::shared_ptr<Service> _infoService;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
