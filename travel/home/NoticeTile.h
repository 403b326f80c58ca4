#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace varnholm {

/// The home screen's notice tile: its button opens the operator's airport web page in the
/// browser, the Finnish page while the app speaks Finnish and the English page otherwise.
class NoticeTile : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER _button REQUIRED)

public:
    static constexpr const char* TitleKey = "Travel.ShutdownTitle";
    static constexpr const char* DescriptionKey = "Travel.ShutdownDescription";
    static constexpr const char* ButtonTextKey = "SignUp.OpenWebsite";

    void Open();

protected:
    void OnCreated() override;
    void OnDestroying() override { clicks_.Dispose(); }

private:
    widgets::Button* _button = nullptr;
    rx::Disposable clicks_;
};

}  // namespace varnholm
