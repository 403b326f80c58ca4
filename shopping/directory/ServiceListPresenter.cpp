/*
 * Loads the services of a category, narrows them by the search text and serves them to a recycling
 * list. Each load ends in SetServices, which replaces services_, the full set, and the search_
 * index built over it, and resets filtered_, the subset that the list callbacks read. A change to
 * filtered_ is followed by ReloadData, so that the list asks for its cells again. Search is
 * switched on by TransitionIn and OnNavigatedBack, and off by TransitionOut and Hide.
 */
#include "shopping/directory/ServiceListPresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/directory/ServiceListItemCellView.h"
#include "ui/progress/LoadingView.h"

#include "platform/rx/Do.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/text/Format.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

void ServiceListPresenter::Init(QString categoryName,
                                rx::Observable<std::vector<std::shared_ptr<Service>>> serviceObservable,
                                bool showsStores) {
    categoryName_ = std::move(categoryName);
    source_ = std::move(serviceObservable);
    showsStores_ = showsStores;
    list_->SetDataSource(this);
    list_->SetSpacing(8);
    // Empties the list first, so that a presenter used again does not show the former category's
    // rows while the new ones load.
    SetServices({});
    RefreshServiceList();
}

// Also the retry action of the progress view; before Init there is no source and nothing happens.
void ServiceListPresenter::RefreshServiceList() {
    if (!source_) {
        return;
    }
    if (ProgressView* progress = GetProgressView()) {
        progress->ShowProgressAnimation();
    }
    // Setting the serial disposable ends the former load, so a retry never leaves two of them
    // writing to the list.
    load_.Set(source_->Subscribe(
        [this](const std::vector<std::shared_ptr<Service>>& services) {
            if (progressView_) {
                progressView_->Hide();
            }
            SetServices(services);
        },
        [this](const rx::Error&) {
            if (ProgressView* progress = GetProgressView()) {
                progress->ShowErrorView();
            }
        }));
}

void ServiceListPresenter::SetServices(std::vector<std::shared_ptr<Service>> services) {
    // Nulls go before the index is built, so GetService returns null only for an index out of
    // range.
    std::erase(services, nullptr);
    services_ = std::move(services);
    filtered_ = services_;
    search_ = std::make_unique<SearchDatabase<Service>>(
        std::vector<std::shared_ptr<const Service>>(services_.begin(), services_.end()), true);
    list_->ReloadData(false);
}

void ServiceListPresenter::Filter(const QString& filter) {
    // One character is too short to search: "s" shows the full list again, while "sp" is looked
    // up.
    if (filter.size() < 2 || !search_) {
        filtered_ = services_;
    } else {
        filtered_.clear();
        for (const auto& found : search_->Search(filter, true)) {
            // The index was built from the non-const pointers in services_, so the cast only gives
            // back the type they had.
            filtered_.push_back(std::const_pointer_cast<Service>(found));
        }
        if (!filtered_.empty()) {
            list_->JumpToDataIndex(0);
        }
    }
    list_->ReloadData(false);
}

// Switching off first makes repeated calls harmless: one subscription remains, and it starts from
// the full list.
void ServiceListPresenter::EnableSearch() {
    DisableSearch();
    const auto& search = ShoppingEnvironment::Current().searchText;
    if (search) {
        searchSubscription_.Set(search().Subscribe([this](const QString& text) { Filter(text); }));
    }
}

void ServiceListPresenter::DisableSearch() {
    // An empty disposable ends the current subscription but keeps the holder usable; Dispose would
    // also end each one set later. The empty filter then brings back the full list.
    searchSubscription_.Set(rx::Disposable());
    Filter(QString());
}

std::shared_ptr<Service> ServiceListPresenter::GetService(int dataIndex) const {
    // The lower bound is tested before the cast, where -1 would become a huge index. With three
    // services, 2 gives the last one and 3 gives null.
    return dataIndex >= 0 && dataIndex < int(filtered_.size()) ? filtered_[std::size_t(dataIndex)] : nullptr;
}

int ServiceListPresenter::GetNumberOfCells(widgets::RecyclingList&) {
    return int(filtered_.size());
}

double ServiceListPresenter::GetCellViewSize(widgets::RecyclingList&, int) {
    return kCellSize;
}

scene::SceneObject* ServiceListPresenter::GetCellView(widgets::RecyclingList& list, int dataIndex, int cellIndex) {
    const std::shared_ptr<Service> service = GetService(dataIndex);
    if (!service) {
        Debug::LogErrorFormat(
            QStringLiteral("ServiceListPresenter GetCellView: Error null data with dataIndex: {0}, cellIndex: {1}"),
            {QString::number(dataIndex), QString::number(cellIndex)});
        return nullptr;
    }
    scene::SceneObject* cell = list.GetCellView(QString::fromLatin1(CellTemplate));
    auto* view = cell ? cell->GetComponent<ServiceListItemCellView>() : nullptr;
    if (view) {
        // A recycled cell still carries the values of its former row, so these are replaced before
        // Init runs.
        view->controller = this;
        view->openOnShopping = showsStores_;
        view->dataIndex = dataIndex;
        view->Init(service);
    }
    return cell;
}

std::optional<QString> ServiceListPresenter::AnalyticsName() const {
    return text::Format(QStringLiteral("Service List: {0}"), categoryName_);
}

rx::Observable<TransitionArgs> ServiceListPresenter::TransitionIn() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = categoryName_;
    options->SearchBarOptions = SearchBarOptions{true, QStringLiteral("ServiceList.Search.Placeholder")};
    SetTitleBarOptions(options);
    EnableSearch();
    return Presenter::TransitionIn();
}

rx::Observable<TransitionArgs> ServiceListPresenter::TransitionOut() {
    DisableSearch();
    return Presenter::TransitionOut();
}

// TransitionOut and Hide end the search subscription, so coming back has to start it again.
void ServiceListPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    Presenter::OnNavigatedBack(previous, parameter);
    EnableSearch();
}

void ServiceListPresenter::Hide() {
    DisableSearch();
    Presenter::Hide();
}

ProgressView* ServiceListPresenter::GetProgressView() {
    // Built on first use and then kept; its retry button runs RefreshServiceList on the stored
    // source.
    if (!progressView_) {
        progressView_ = MakeLoadingView(
            progressParent_, ColorName::QuendraDarkBlue,
            {QStringLiteral("ServiceList.ProgressView.ProgressText"),
             QStringLiteral("ServiceList.ProgressView.ErrorText"),
             QStringLiteral("ServiceList.ProgressView.RetryButton.Text")},
            [this] { RefreshServiceList(); }, life_, QStringLiteral("ServiceListPresenter"));
    }
    return progressView_;
}

void ServiceListPresenter::OnDestroying() {
    // The list holds a plain pointer to this presenter and the subscriptions capture it, so all of
    // them are cut off before it goes away.
    list_->SetDataSource(nullptr);
    load_.Dispose();
    searchSubscription_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm::shopping
