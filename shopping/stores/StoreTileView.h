#pragma once

#include "shell/util/IPoolable.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/storage/Service.h"
#include "shell/screens/View.h"

#include <memory>
#include <optional>

namespace varnholm::shopping {

/// One store of a landing page's strip: its picture, its name and, for a lounge behind passport
/// control, a badge and a confirmation before the store page opens.
class StoreTileView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER title_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* passportBadge MEMBER passportBadge_ REQUIRED)

public:
    /// Shows a service on the tile and wires its button.
    void Init(std::shared_ptr<Service> service);
    /// Opens the store page of the tile's service.
    void NavigateToService();
    void ResetObject() override;

    const std::shared_ptr<Service>& GetService() const { return service_; }
    /// The picture the tile shows: the downloaded one, else the template's default; none without either.
    bool HasPicture() const { return downloaded_.has_value() || !defaultPicture_.isEmpty(); }

protected:
    void OnDestroying() override;

private:
    void ResetPicture();
    void LoadPicture(const QString& url);
    void OnTapped();

    widgets::Picture* picture_ = nullptr;
    QString defaultPicture_;
    widgets::Button* button_ = nullptr;
    widgets::TextElement* title_ = nullptr;
    scene::SceneObject* passportBadge_ = nullptr;

    std::shared_ptr<Service> service_;
    std::optional<scene::Texture> downloaded_;
    rx::Disposable tap_;
    rx::Disposable download_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm::shopping
