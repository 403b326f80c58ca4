#pragma once

#include "shell/util/ObjectPooler.h"
#include "shopping/offers/TimeOffer.h"
#include "ui/progress/ProgressView.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/scene/Component.h"
#include "services/models/Receipt.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace varnholm::shopping {

class ReceiptView;

/// A strip of receipt and offer banners filled from a source its owner gives, with a loading view,
/// an error state and retry. Banners that cannot be filled are hidden; with none left the strip hides.
class ItemBannersControl : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* progressControlContainer MEMBER progressControlContainer_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* itemsObjectPooler MEMBER itemsObjectPooler_ REQUIRED)

public:
    using Item = std::variant<std::shared_ptr<Receipt>, std::shared_ptr<TimeOffer>>;
    /// Takes whether to bypass the cache; one array of items.
    using SourceGetter = std::function<rx::Observable<std::vector<Item>>(bool ignoreCache)>;

    struct ReceiptInitResult {
        ReceiptView* receiptView = nullptr;
        bool initSucceeded = false;
    };

    void Init(SourceGetter sourceGetter) { sourceGetter_ = std::move(sourceGetter); }
    void LoadData(bool ignoreCache);
    void Populate(const std::vector<Item>& items);
    void Show();
    void Hide();
    ProgressView* GetProgressView();

protected:
    void OnDestroying() override;

private:
    void ShowError();

    scene::SceneObject* progressControlContainer_ = nullptr;
    ObjectPooler* itemsObjectPooler_ = nullptr;
    SourceGetter sourceGetter_;
    ProgressView* progressView_ = nullptr;
    rx::SerialDisposable load_;
    rx::SerialDisposable populate_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm::shopping
