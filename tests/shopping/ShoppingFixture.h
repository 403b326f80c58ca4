/*
 * Sets up the scene, repository and environment that the shopping screens need, with fetches
 * answered by the tests. Screens call the functions of the shared environment; these record the
 * request and return the subject held at that moment, and the test later pushes a value or an
 * error into it. The view manager is given BuildScreen as its source of presenters, so a screen
 * opened by navigation and one built by a test are the same object. The language, clock and scene
 * come from the base fixture, and replies become visible once the harness has settled.
 */
#pragma once

#include "app/ShellQmlTypes.h"
#include "app/ShoppingFeature.h"
#include "services/models/StoreModels.h"
#include "services/storage/ModelRepository.h"
#include "shell/localisation/FormatManager.h"
#include "shell/popups/OverlayManager.h"
#include "tests/ui/support/ControlKitFixture.h"

#include "platform/rx/Return.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Take.h"
#include "platform/widgets/TextElement.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

#include <map>
#include <vector>

namespace varnholm::testing {

/// The control kit's scene with the shopping screens' types, a services repository whose fetches
/// the test answers by hand, pictures from memory and a record of screen views.
class ShoppingFixture : public ControlKitFixture {
protected:
    ShoppingFixture() : ControlKitFixture(QStringLiteral(":/pictures/")) {
        RegisterShellQmlTypes();
        RegisterShoppingQmlTypes();
        RegisterShoppingMappings(factory());
        registry_.Place(std::make_shared<FormatManager>(texts_));
        registry_.Place(std::make_shared<OverlayManager>(viewManager_));
        // Single services are not fetched here, since that function returns an empty stream;
        // services arrive through the function that fetches the whole list and are keyed by their
        // id.
        repository_ = std::make_unique<ModelRepository<Service, QString>>(
            harness_.Clock(), [](const QString&) { return rx::Empty<std::shared_ptr<Service>>(); },
            [](const Service& service) { return service.Id(); },
            [this] {
                ++servicesFetches_;
                // The subject does not complete on its own, so Take(1) ends each fetch after one
                // answer. The member is read at call time, so replacing servicesReply_ affects
                // later fetches and leaves earlier ones on the old subject.
                return servicesReply_->AsObservable() | rx::Take(1);
            },
            5);
        // Refers to the object that environment_ shares with the registry, so functions a test
        // adds later reach the screens as well.
        shopping::ShoppingEnvironment& environment = *environment_;
        environment.services = [this] { return repository_.get(); };
        environment.loadPicture = [this](const QString& url) {
            // An address missing from pictures_ gives an empty optional at once, not an error or a
            // pending load.
            auto picture = pictures_.find(url);
            return picture == pictures_.end() ? rx::Return(std::optional<QImage>())
                                              : rx::Return(std::optional<QImage>(picture->second));
        };
        environment.fetchProducts = [this](Service::StoreType type, const QString& id) {
            productRequests_.push_back({type, id});
            return productsReply_->AsObservable() | rx::Take(1);
        };
        environment.screenView = [this](const QString& name) { screenViews_.push_back(name); };
        registry_.Place(environment_);
        ViewManager::Environment navigation;
        // Without this, a tap that navigates would have no way to obtain the next screen.
        navigation.getPresenter = [this](PresenterType type) { return BuildScreen(type); };
        viewManager_->SetEnvironment(navigation);
    }

    /// A screen made from its template, once per type, as the shell does.
    IPresenter* BuildScreen(PresenterType type) {
        // Returns the screen built earlier with whatever state it has; callers must initialise it
        // again.
        if (const auto found = screens_.find(type); found != screens_.end()) {
            return found->second;
        }
        // Keeps the part after the last "::", so a class named varnholm::shopping::StorePresenter
        // loads the template "screens/StorePresenter".
        const QString name = QString::fromLatin1(type->className()).section(QStringLiteral("::"), -1);
        scene::SceneObject* object =
            harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("screens/") + name, harness_.Root());
        if (!object) {
            return nullptr;
        }
        object->FillParent();
        for (scene::Component* component : object->Components()) {
            if (auto* presenter = dynamic_cast<IPresenter*>(component)) {
                screens_[type] = presenter;
                return presenter;
            }
        }
        // A template without a presenter gives null and is not remembered, so the next call
        // instantiates it again.
        return nullptr;
    }

    // The picture address ends in the id, so a test can give one store a picture by adding that
    // address to pictures_. A null store makes a service that sells nothing, such as an
    // information desk.
    static std::shared_ptr<Service> MakeService(const QString& id, const QString& name, std::shared_ptr<IStore> store,
                                                const QString& location = QStringLiteral("Terminal 2, gate 30")) {
        auto about = std::make_shared<AirportService>();
        about->Id = id;
        about->Name = name;
        about->Location = location;
        about->Images = {QStringLiteral("https://pictures.invalid/") + id};
        return std::make_shared<Service>(about, std::move(store), Service::StoreFetchers{});
    }
    static std::shared_ptr<IStore> ToGo() { return std::make_shared<ToGoStore>(); }
    static std::shared_ptr<IStore> Lounge(bool behindPassportControl) {
        auto lounge = std::make_shared<LoungeStore>();
        lounge->isBehindPassportControl = behindPassportControl;
        return lounge;
    }

    /// A plain coloured picture standing in for a downloaded one.
    static QImage Swatch(QColor color) {
        QImage image(140, 120, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    // Pushes to the fetches now waiting, so the screen must have asked first. The subject stays
    // usable for later fetches.
    void AnswerServices(std::vector<std::shared_ptr<Service>> services) {
        servicesReply_->OnNext(std::move(services));
        harness_.Settle();
    }
    void FailServices() {
        // The warning is announced before the error is pushed, because the push itself can log it.
        harness_.ExpectWarning(QStringLiteral("Refreshing store data"));
        servicesReply_->OnError(std::make_exception_ptr(std::runtime_error("503")));
        // An error finishes a subject for good; without a new one, the next fetch would fail as
        // well and no retry could succeed.
        servicesReply_ = std::make_shared<rx::Subject<std::vector<std::shared_ptr<Service>>>>();
        harness_.Settle();
    }

    /// Every text shown under `object`, active and not empty.
    static QStringList TextsUnder(const scene::SceneObject* object) {
        QStringList texts;
        if (!object || !object->IsActiveInHierarchy()) {
            return texts;
        }
        if (const auto* text = object->GetComponent<widgets::TextElement>(); text && !text->Text().isEmpty()) {
            texts.push_back(text->Text());
        }
        for (const scene::SceneObject* child : object->Children()) {
            texts += TextsUnder(child);
        }
        return texts;
    }

    /// Saves what the window shows into the folder that VARNHOLM_TEST_SCREENSHOTS names, for a reader
    /// to look at; nothing without it.
    void Grab(const QString& name) {
        // Settles before looking at the variable, so a test runs the same steps whether or not
        // pictures are saved.
        harness_.Settle();
        const QString folder = qEnvironmentVariable("VARNHOLM_TEST_SCREENSHOTS");
        if (folder.isEmpty()) {
            return;
        }
        QDir().mkpath(folder);
        harness_.Window().grabWindow().save(folder + u'/' + name + QStringLiteral(".png"));
    }

    /// The environment the screens reach; a test may fill in more of it.
    std::shared_ptr<shopping::ShoppingEnvironment> environment_ = std::make_shared<shopping::ShoppingEnvironment>();
    // Owned by the fixture; the environment hands out a plain pointer to it.
    std::unique_ptr<ModelRepository<Service, QString>> repository_;
    using ProductsReply = rx::Subject<std::vector<std::shared_ptr<IProductBase>>>;
    std::shared_ptr<rx::Subject<std::vector<std::shared_ptr<Service>>>> servicesReply_ =
        std::make_shared<rx::Subject<std::vector<std::shared_ptr<Service>>>>();
    std::shared_ptr<ProductsReply> productsReply_ = std::make_shared<ProductsReply>();
    // Counts fetches of the whole list, which lets a test tell a cached answer from a new fetch.
    int servicesFetches_ = 0;
    // Holds the store type and service id of each product request, in the order they were made.
    std::vector<std::pair<Service::StoreType, QString>> productRequests_;
    std::map<QString, QImage> pictures_;
    QStringList screenViews_;
    // Plain pointers to components whose objects hang under the harness root; the map does not own
    // them.
    std::map<PresenterType, IPresenter*> screens_;
};

}  // namespace varnholm::testing
