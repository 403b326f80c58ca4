#include "platform/device/desktop/DesktopReachability.h"

#include <QNetworkInformation>
#include <QObject>

namespace varnholm::device {
namespace {

NetworkReachability FromSystem(const QNetworkInformation& information) {
    switch (information.reachability()) {
    case QNetworkInformation::Reachability::Disconnected: return NetworkReachability::NotReachable;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online: break;
    }
    return information.transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? NetworkReachability::ReachableViaCarrier
               : NetworkReachability::ReachableViaLocalArea;
}

}  // namespace

DesktopReachability::DesktopReachability(bool followSystem) {
    if (!followSystem || !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return;
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    connection_ = std::make_unique<QObject>();
    Announce(FromSystem(*information));
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, connection_.get(),
                     [this, information] { Announce(FromSystem(*information)); });
    QObject::connect(information, &QNetworkInformation::transportMediumChanged, connection_.get(),
                     [this, information] { Announce(FromSystem(*information)); });
}

DesktopReachability::~DesktopReachability() = default;

void DesktopReachability::Set(NetworkReachability reachability) {
    connection_.reset();
    Announce(reachability);
}

void DesktopReachability::Announce(NetworkReachability reachability) {
    if (state_.Value() != reachability) {
        state_.OnNext(reachability);
    }
}

}  // namespace varnholm::device
