/*
 * Declares a pooled tile that Init fills and ResetObject returns to its default picture.
 */
#pragma once

#include "shell/util/IPoolable.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/StoreModels.h"
#include "shell/screens/View.h"

namespace varnholm::shopping {

/// One offering of a lounge (showers, buffet, quiet room): its picture and its name.
class LoungeItemView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(QString defaultPicture MEMBER defaultPicture_)
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER title_ REQUIRED)

public:
    void Init(const LoungeOffering& item);
    void ResetObject() override;

protected:
    // The download's callback writes to picture_ through this tile, so it must not outlive it.
    void OnDestroying() override { download_.Dispose(); }

private:
    widgets::Picture* picture_ = nullptr;
    // Put back by ResetObject, so the last picture is not carried into the tile's next use.
    QString defaultPicture_;
    widgets::TextElement* title_ = nullptr;
    rx::Disposable download_;
};

}  // namespace varnholm::shopping
