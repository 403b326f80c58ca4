#pragma once

#include "services/storage/Service.h"

#include <QString>

#include <memory>

namespace varnholm::shopping {

/// The screen configuration of a store landing page: three pictures read from its resource, and
/// the page's texts, analytics name and kind of store, which each configuration answers itself.
class StorePresenterConfiguration {
public:
    virtual ~StorePresenterConfiguration() = default;

    /// Picture paths set on the resource.
    QString InfoPanelBackground;
    QString ServiceIcon;
    QString MoreTileBackground;

    /// The template the configuration opens.
    QString PresenterType() const { return QStringLiteral("StorePresenter"); }
    virtual QString AnalyticsName() const = 0;
    /// Prefix of the page's loading-view text keys.
    virtual QString LocalizationId() const = 0;
    virtual QString StepsLocalizedKey() const = 0;
    virtual QString ServiceDescriptionLocalizedKey() const = 0;
    virtual QString ShopsScrollerTitleLocalizedKey() const = 0;
    virtual QString MoreTileTextLocalizedKey() const = 0;
    virtual Service::StoreType StoreType() const = 0;

    /// Loads the configuration resource of that name ("PreOrderStoresConfiguration",
    /// "LoungeStoresConfiguration"); null, with an error line, for an unknown or unreadable one.
    static std::shared_ptr<StorePresenterConfiguration> Load(const QString& name);
};

/// The to-go (pre-order) landing page.
class PreOrderStoresConfiguration final : public StorePresenterConfiguration {
public:
    QString AnalyticsName() const override { return QStringLiteral("To Go"); }
    QString LocalizationId() const override { return QStringLiteral("PreOrderShops"); }
    QString StepsLocalizedKey() const override { return QStringLiteral("Product.PreOrder.Steps"); }
    QString ServiceDescriptionLocalizedKey() const override { return QStringLiteral("PreOrderStores.InfoPanel.Text"); }
    QString ShopsScrollerTitleLocalizedKey() const override {
        return QStringLiteral("PreOrderStores.ShopScroller.Title");
    }
    QString MoreTileTextLocalizedKey() const override { return QStringLiteral("PreOrder.MoreStoresComing"); }
    Service::StoreType StoreType() const override { return Service::StoreType::PreOrder; }
};

/// The lounge landing page; its steps picture is the click-and-collect one.
class LoungeStoresConfiguration final : public StorePresenterConfiguration {
public:
    QString AnalyticsName() const override { return QStringLiteral("Lounges"); }
    QString LocalizationId() const override { return QStringLiteral("Lounge"); }
    QString StepsLocalizedKey() const override { return QStringLiteral("Product.ClickNCollect.Steps"); }
    QString ServiceDescriptionLocalizedKey() const override { return QStringLiteral("Lounge.Info.Text"); }
    QString ShopsScrollerTitleLocalizedKey() const override { return QStringLiteral("Lounge.ShopScroller.Title"); }
    QString MoreTileTextLocalizedKey() const override { return QStringLiteral("Lounge.MoreStoresComing"); }
    Service::StoreType StoreType() const override { return Service::StoreType::Lounge; }
};

/// "ClicknCollect", "PreOrder", "Lounge" or "None".
QString StoreTypeName(Service::StoreType type);

}  // namespace varnholm::shopping
