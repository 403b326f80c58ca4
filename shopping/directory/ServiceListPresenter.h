#pragma once

#include "ui/progress/ProgressView.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/widgets/RecyclingList.h"
#include "services/storage/Service.h"
#include "shell/chrome/SearchDatabase.h"
#include "shell/screens/Presenter.h"

#include <memory>
#include <vector>

namespace varnholm::shopping {

/// The services of one category of the directory, searchable from the title bar, in a recycled
/// list; a row opens its service's page.
class ServiceListPresenter : public Presenter, public widgets::IRecyclingListDataSource {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::RecyclingList* list MEMBER list_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressParent MEMBER progressParent_ REQUIRED)

public:
    static constexpr double kCellSize = 254;
    static constexpr const char* CellTemplate = "shopping/ServiceListCell";

    void Init(QString categoryName, rx::Observable<std::vector<std::shared_ptr<Service>>> serviceObservable,
              bool showsStores);
    void RefreshServiceList();
    /// A text of two or more characters shows the services whose search terms it matches.
    void Filter(const QString& filter);
    void EnableSearch();
    void DisableSearch();
    /// The filtered service at an index, or null outside the list.
    std::shared_ptr<Service> GetService(int dataIndex) const;
    void SetServices(std::vector<std::shared_ptr<Service>> services);

    const std::vector<std::shared_ptr<Service>>& FilteredServices() const { return filtered_; }
    bool ShowsStores() const { return showsStores_; }

    int GetNumberOfCells(widgets::RecyclingList& list) override;
    double GetCellViewSize(widgets::RecyclingList& list, int dataIndex) override;
    scene::SceneObject* GetCellView(widgets::RecyclingList& list, int dataIndex, int cellIndex) override;

    std::optional<QString> AnalyticsName() const override;
    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    void Hide() override;

protected:
    void OnDestroying() override;

private:
    ProgressView* GetProgressView();

    widgets::RecyclingList* list_ = nullptr;
    scene::SceneObject* progressParent_ = nullptr;
    QString categoryName_;
    std::optional<rx::Observable<std::vector<std::shared_ptr<Service>>>> source_;
    bool showsStores_ = false;
    std::vector<std::shared_ptr<Service>> services_;
    std::vector<std::shared_ptr<Service>> filtered_;
    std::unique_ptr<SearchDatabase<Service>> search_;
    ProgressView* progressView_ = nullptr;
    rx::SerialDisposable load_;
    rx::SerialDisposable searchSubscription_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm::shopping
