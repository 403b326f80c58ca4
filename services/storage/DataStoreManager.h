#pragma once

#include "platform/time/Clock.h"
#include "services/backend/AirportService.h"
#include "services/backend/ConfigurationModels.h"
#include "services/backend/ParkingModels.h"
#include "services/backend/PaymentCardModels.h"
#include "services/backend/SupportedAppLanguage.h"
#include "services/models/BackendFlights.h"
#include "services/models/Offer.h"
#include "services/models/Order.h"
#include "services/models/StoreModels.h"
#include "services/storage/ModelRepository.h"
#include "services/storage/SaveFileWriter.h"
#include "services/storage/Service.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

class TrevalisAPI;
class UserData;

/// The app's store: JSON save files in the data folder, and the app-wide model repositories. One
/// belongs to each running app. Save files are turned into text on the calling thread and written
/// by one background writer, in call order; what is still pending is written before the store goes.
class DataStoreManager {
public:
    /// Save files only, without repositories.
    DataStoreManager(const Clock& clock, QString dataFolder);
    /// Save files and the repositories, filled through `api`; `user` gives the session whose tokens
    /// the account repositories use. Both outlive the store.
    DataStoreManager(const Clock& clock, QString dataFolder, const TrevalisAPI& api,
                     std::function<std::shared_ptr<UserData>()> user);
    ~DataStoreManager();
    DataStoreManager(const DataStoreManager&) = delete;
    DataStoreManager& operator=(const DataStoreManager&) = delete;

    /// Writes `data` (null writes the JSON null) under `filename`, or under T's full type name when
    /// it is empty; with `verbose` every object names its type. Returns at once.
    template <class T>
    void SaveAsJson(const T* data, const QString& filename = {}, bool verbose = false);

    /// The object in the file, or null when it is missing or unreadable (unreadable is logged).
    template <class T>
    std::shared_ptr<T> LoadFromJson(const QString& filename = {});

    template <class T>
    bool FileExists(const QString& filename = {}) const;

    /// Waits until every save handed over so far is on disk.
    void Flush();

    const QString& DataFolder() const { return dataFolder_; }
    const Clock& GetClock() const { return clock_; }

    /// The name with each character that file names may not hold replaced by "-".
    static QString CleanFileName(const QString& fileName);

    /// Empties the payment-card and order repositories (the user logged out).
    void ClearAccountRepositories();

    // The app-wide repositories; null in a store without a backend.
    std::unique_ptr<ModelRepository<Departure, QString>> Departures;
    std::unique_ptr<ModelRepository<Arrival, QString>> Arrivals;
    std::unique_ptr<ModelRepository<Service, QString>> Services;
    std::unique_ptr<ModelRepository<ServiceCategory, QString>> ServiceCategories;
    std::unique_ptr<EnumFriendlyModelRepository<LocalizedStringData, SupportedAppLanguage>> LocalizationData;
    std::unique_ptr<ModelRepository<ParkingHall, QString>> ParkingHalls;
    std::unique_ptr<ModelRepository<Order, int>> Orders;
    std::unique_ptr<ModelRepository<PaymentCard, int>> PaymentCards;
    std::unique_ptr<ModelRepository<Offer, QString>> Offers;
    std::unique_ptr<ModelRepository<std::vector<std::shared_ptr<AirportService>>, QString>> ServicesByCategory;
    std::unique_ptr<ModelRepository<PremiumLanePriceResponse, QString>> PremiumLanePrice;
    std::unique_ptr<ModelRepository<varnholm::ParkingConfig, QString>> ParkingConfig;
    std::unique_ptr<ModelRepository<NewsroomConfiguration, QString>> NewsroomConfig;
    std::unique_ptr<ModelRepository<std::vector<std::shared_ptr<NewsPost>>, QString>> CrisisNewsPosts;
    std::unique_ptr<ModelRepository<varnholm::AppWebsiteSettings, QString>> AppWebsiteSettings;
    std::unique_ptr<ModelRepository<varnholm::ParkingOnlinePaymentConfiguration, QString>>
        ParkingOnlinePaymentConfiguration;

private:
    void BuildRepositories();
    /// The directory: every service joined with its store, the store lists read through their caches.
    rx::Observable<std::vector<std::shared_ptr<Service>>> GetServices();
    /// Calls `call` with a valid access token of the session; fails when the session ends first.
    template <class T>
    rx::Observable<T> WithAccessToken(std::function<rx::Observable<T>(const QString& token)> call) const;

    QString GetSavepath(const QString& typeFullName, const QString& filename) const;
    void SaveText(const QString& typeFullName, const QString& filename, QByteArray text);
    void ReportSaveFailure(const QString& typeFullName, const QString& path, const QString& failure) const;
    std::optional<QByteArray> LoadText(const QString& typeFullName, const QString& filename) const;
    void ReportLoadFailure(const QString& typeFullName, const QString& filename, const QString& failure) const;
    bool FileExistsAt(const QString& typeFullName, const QString& filename) const;

    const Clock& clock_;
    QString dataFolder_;
    const TrevalisAPI* api_ = nullptr;
    std::function<std::shared_ptr<UserData>()> user_;
    std::unique_ptr<ModelRepository<ClickAndCollectStore, QString>> _cncStores;
    std::unique_ptr<ModelRepository<ToGoStore, QString>> _preOrderStores;
    std::unique_ptr<ModelRepository<LoungeStore, QString>> _loungeStores;
    // Last, so that it goes first: pending saves are written before the rest of the store goes.
    SaveFileWriter writer_;
};

}  // namespace varnholm
