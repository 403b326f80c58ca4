#pragma once

#include "shell/util/IPoolable.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/storage/Service.h"
#include "shell/screens/View.h"

#include <memory>

namespace varnholm::shopping {

/// One service of the directory's list: picture, name and place, with "book now" for a lounge
/// and "learn more" for everything else. A tap opens the service's page.
class ServiceListItemView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER titleText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* locationText MEMBER locationText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* bookNowMark MEMBER bookNowMark_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* learnMoreMark MEMBER learnMoreMark_ REQUIRED)

public:
    void Init(std::shared_ptr<Service> service, bool openOnShopping);
    void NavigateToService();
    void ResetObject() override;

    const std::shared_ptr<Service>& GetService() const { return service_; }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    void Tapped();

    widgets::Picture* picture_ = nullptr;
    QString defaultPicture_;
    widgets::TextElement* titleText_ = nullptr;
    widgets::TextElement* locationText_ = nullptr;
    widgets::Button* button_ = nullptr;
    scene::SceneObject* bookNowMark_ = nullptr;
    scene::SceneObject* learnMoreMark_ = nullptr;

    std::shared_ptr<Service> service_;
    bool openOnShopping_ = false;
    rx::Disposable download_;
    rx::Disposable tap_;
};

/// Asks whether to go on to a lounge behind passport control; `proceed` runs only on yes.
void ConfirmPassportControl(const QString& storeName, std::function<void()> proceed);

}  // namespace varnholm::shopping
