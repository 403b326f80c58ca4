#pragma once

#include "ui/controls/WebViewVM.h"

#include "shell/binding/CustomControl.h"

#include "platform/scene/SceneObject.h"
#include "platform/web/WebView.h"

#include <memory>

namespace varnholm {

/// A web page inside a screen. The page stays hidden behind a turning loading indicator until its
/// first page has finished and the view model's initial delay has passed; it is shown from then on.
class WebViewControl : public CustomControl<WebViewVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* webViewArea MEMBER webViewArea_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loadingIndicator MEMBER loadingIndicator_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* spinner MEMBER spinner_ REQUIRED)

public:
    web::WebView* WebView() const { return webView_.get(); }
    bool InitialLoadDone() const { return initialLoadDone_; }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnCreated() override;
    void OnDestroying() override;

private:
    void PageFinished(const web::PageFinished& page);

    scene::SceneObject* webViewArea_ = nullptr;
    scene::SceneObject* loadingIndicator_ = nullptr;
    scene::SceneObject* spinner_ = nullptr;
    std::unique_ptr<web::WebView> webView_;
    bool initialLoadDone_ = false;
    rx::Disposable spin_;
};

}  // namespace varnholm
