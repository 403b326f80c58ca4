/*
 * Answers a picture request from the cache folder when the file exists, and otherwise downloads,
 * decodes, stores and delivers it. LoadAsset turns an address into a shared Asset through
 * FindOrCreate, and the observable it returns checks the disk anew for each subscription.
 * Downloaded bytes go to a one-thread pool for writing while the decoded picture goes on to the
 * subscriber, so a load does not wait for its own write. LoadAssets runs several such loads and
 * gathers their results by position.
 */
#include "services/pictures/AssetManager.h"

#include "platform/net/WebAddress.h"
#include "services/storage/SaveFileWriter.h"
#include "shell/util/Debug.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace varnholm {
namespace {

std::exception_ptr LoadError(const QString& message) {
    return std::make_exception_ptr(std::runtime_error(message.toStdString()));
}

/// Hands a downloaded picture to the subscriber. A subscriber that throws must not unwind into
/// the HTTP client's completion: it is logged and gets no picture instead.
void HandOver(const rx::Emitter<AssetManager::Result>& out, const AssetManager::Result& picture) {
    const QString failed = QStringLiteral(
        "Failed to call LoadAsset. WebRequest returned, but threw an exception attempting to call OnNext: {0}");
    try {
        out.OnNext(picture);
        return;
    } catch (const std::exception& e) {
        Debug::LogErrorFormat(failed, {QString::fromUtf8(e.what())});
    } catch (...) {
        Debug::LogErrorFormat(failed, {QStringLiteral("unknown exception")});
    }
    // Reached only after the first call threw. A second throw is logged and swallowed, so the
    // caller still gets to its OnCompleted.
    try {
        out.OnNext(nullptr);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace

AssetManager::AssetManager(QString dataFolder, std::shared_ptr<net::HttpClient> client)
    : dataFolder_(std::move(dataFolder)), client_(std::move(client)) {
    // With one thread the writes run one after another, so two downloads of the same address
    // cannot write the same file at the same time.
    writers_.setMaxThreadCount(1);
}

AssetManager::~AssetManager() {
    // The members, alive_ among them, are destroyed after this wait. A reply that arrives later
    // finds its weak pointer expired and starts no write on the dead pool.
    writers_.waitForDone();
}

QString AssetManager::ApplicationAssetPath() const {
    const QString path = QStringLiteral("%1/Data").arg(dataFolder_);
    // Creates missing parent folders too and changes nothing when the folder exists, so every path
    // lookup can repeat it.
    QDir().mkpath(path);
    return path;
}

QString AssetManager::GetFileExtension(const QString& url) {
    // Without a slash lastIndexOf gives -1, so the segment starts at 0 and is the whole text.
    const QString segment = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {};
    }
    // For "a/pic.png?w=20" the segment is "pic.png?w=20", this gives ".png?w=20", and the cut at
    // the question mark leaves ".png".
    QString extension = segment.mid(dot);
    if (const qsizetype query = extension.indexOf(QLatin1Char('?')); query >= 0) {
        extension.truncate(query);
    }
    // One to eight letters or digits after the dot, so ".jpeg" passes and ".a-b" gives no
    // extension. The expression is static to be built once.
    static const QRegularExpression plain(QStringLiteral("^\\.[A-Za-z0-9]{1,8}$"));
    return plain.match(extension).hasMatch() ? extension : QString();
}

QString AssetManager::GetFileName(const QString& url, const QString& fileExt) {
    QByteArray ascii;
    ascii.reserve(url.size());
    // Each UTF-16 unit beyond ASCII is hashed as "?", so "é.png" counts as "?.png". Files already
    // in the cache are found by this name; a change to the hashed bytes would make them
    // unreachable.
    for (const QChar c : url) {
        ascii.append(c.unicode() < 0x80 ? char(c.unicode()) : '?');
    }
    return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper()) + fileExt;
}

QString AssetManager::GetFilePathForAsset(const QString& localFileName) const {
    return QStringLiteral("%1/%2").arg(ApplicationAssetPath(), localFileName);
}

bool AssetManager::IsStoredLocally(const Asset& asset) const {
    return QFileInfo::exists(GetFilePathForAsset(asset));
}

QString AssetManager::AbsoluteUri(const Asset& asset) const {
    // The disk is asked at each call, so the same asset gives its address before its write has
    // ended and the file afterwards.
    return IsStoredLocally(asset) ? QStringLiteral("file://%1/%2").arg(ApplicationAssetPath(), asset.LocalFilename)
                                  : asset.Url;
}

// Keeps one Asset per address text as given. The key is not trimmed, so " x" and "x" get separate
// entries that share one file name. A refused address throws before anything is inserted, and is
// therefore checked again the next time.
std::shared_ptr<AssetManager::Asset> AssetManager::FindOrCreate(const QString& url) {
    if (const auto found = _urlToAsset.find(url); found != _urlToAsset.end()) {
        return found->second;
    }
    if (!net::WebAddress(url)) {
        throw std::invalid_argument("only http and https addresses are loaded");
    }
    // Trimmed as the check reads it; an address that needs no trimming keeps its stored file's name.
    auto asset = std::make_shared<Asset>();
    asset->Url = url.trimmed();
    asset->FileExt = GetFileExtension(asset->Url);
    asset->LocalFilename = GetFileName(asset->Url, asset->FileExt);
    _urlToAsset.emplace(url, asset);
    return asset;
}

rx::Observable<AssetManager::Result> AssetManager::LoadAsset(const QString& url) {
    try {
        // The lookup runs when LoadAsset is called, not on subscription, so a refused address is
        // logged once per call however many subscribers follow.
        return LoadAsset(FindOrCreate(url));
    } catch (const std::exception& failure) {
        Debug::LogErrorFormat(QStringLiteral("AssetManager LoadAsset: Could not load asset for URL: {0}. Error: {1}"),
                              {url, QString::fromUtf8(failure.what())});
        return rx::Observable<Result>::Create([](rx::Emitter<Result> out) {
            out.OnCompleted();
            return rx::Disposable();
        });
    }
}

rx::Observable<AssetManager::Result> AssetManager::LoadAsset(const std::shared_ptr<Asset>& asset) {
    // Subscribe only while the manager exists: this step uses its members directly, and only the
    // reply handler below is guarded by alive_.
    return rx::Observable<Result>::Create([this, asset](rx::Emitter<Result> out) -> rx::Disposable {
        const QString path = GetFilePathForAsset(*asset);
        if (QFileInfo::exists(path)) {
            QFile file(path);
            // A stored file that cannot be opened ends the load with an error; it does not fall
            // back to a download.
            if (!file.open(QIODevice::ReadOnly)) {
                out.OnError(LoadError(file.errorString()));
                return {};
            }
            auto picture = std::make_shared<LoadedPicture>();
            picture->RequestUrl = QUrl::fromLocalFile(path);
            picture->Data = file.readAll();
            picture->Image = QImage::fromData(picture->Data);
            out.OnNext(picture);
            out.OnCompleted();
            return {};
        }
        net::HttpRequest request;
        request.url = QUrl(asset->Url);
        // The reply may come after the manager is gone. The handler holds only this weak pointer
        // and its own copies, so it can still deliver the picture and merely skips the write.
        const std::weak_ptr<bool> alive = alive_;
        net::HttpTransfer transfer =
            client_->Send(request, [this, alive, asset, out, path](const net::HttpResult& result) {
                const bool answered = result.outcome == net::HttpOutcome::Finished &&
                                      result.response.statusCode >= 200 && result.response.statusCode <= 299;
                if (!answered) {
                    Debug::Log(QStringLiteral("AssetManager LoadAsset: WWW Request for asset %1 failed")
                                   .arg(asset->LocalFilename));
                    // The client's own message is preferred; without one, a 404 reply reads "HTTP
                    // 404".
                    out.OnError(LoadError(result.errorMessage.isEmpty()
                                              ? QStringLiteral("HTTP %1").arg(result.response.statusCode)
                                              : result.errorMessage));
                    return;
                }
                auto picture = std::make_shared<LoadedPicture>();
                picture->RequestUrl = QUrl(asset->Url);
                picture->Data = result.response.body;
                picture->Image = QImage::fromData(picture->Data);
                if (picture->Image.isNull()) {
                    // Whatever does not decode as a picture is not kept: the next load asks again.
                    out.OnError(LoadError(QStringLiteral("The reply from %1 is not a picture").arg(asset->Url)));
                    return;
                }
                // The file is looked for again because another subscription to the same address
                // may have stored it while this request was under way.
                if (alive.lock() && !QFileInfo::exists(path)) {
                    Debug::Log(QStringLiteral("AssetManager LoadAsset: Asset %1 was not stored locally")
                                   .arg(asset->LocalFilename));
                    // Started before the hand-over, so the file is kept whatever the subscriber
                    // does with the picture.
                    StartWrite(path, picture->Data);
                }
                HandOver(out, picture);
                out.OnCompleted();
            });
        return rx::Disposable([transfer]() mutable {
            transfer.StopDelivery();
            transfer.Abort();
        });
    });
}

rx::Observable<std::vector<AssetManager::Result>> AssetManager::LoadAssets(const std::vector<QString>& urls) {
    std::vector<rx::Observable<Result>> loads;
    for (const QString& url : urls) {
        loads.push_back(LoadAsset(url));
    }
    return rx::Observable<std::vector<Result>>::Create([loads](rx::Emitter<std::vector<Result>> out) {
        struct State {
            std::vector<Result> results;
            std::size_t remaining = 0;
            rx::CompositeDisposable subscriptions;
        };
        auto state = std::make_shared<State>();
        state->results.resize(loads.size());
        // Set to the full count before the first subscription. Stored files finish inside
        // Subscribe, and a count raised step by step would reach zero after the first of them.
        state->remaining = loads.size();
        // With no loads finish would never run, and the subscriber would wait for ever.
        if (loads.empty()) {
            out.OnNext({});
            out.OnCompleted();
            return rx::Disposable();
        }
        for (std::size_t i = 0; i < loads.size(); ++i) {
            // Runs on error as well as on completion, so a failed load still counts down and
            // leaves its slot null. With three addresses and a failing second one, the result is
            // first picture, null, third picture.
            const auto finish = [state, out] {
                if (--state->remaining == 0) {
                    out.OnNext(state->results);
                    out.OnCompleted();
                }
            };
            state->subscriptions.Add(loads[i].Subscribe([state, i](const Result& r) { state->results[i] = r; },
                                                        [finish](rx::Error) { finish(); }, finish));
        }
        return rx::Disposable([state] { state->subscriptions.Dispose(); });
    });
}

void AssetManager::StartWrite(const QString& path, QByteArray data) {
    // The task owns its path and bytes and calls a static method, so it does not touch the manager
    // from the worker thread.
    writers_.start([path, data = std::move(data)] { SaveAsset(path, data); });
}

void AssetManager::SaveAsset(const QString& assetFilePath, const QByteArray& data) {
    Debug::Log(
        QStringLiteral("AssetManager SaveAsset: Asset %1 not stored locally, writing to disk..").arg(assetFilePath));
    // A non-empty return is the error text. It is only logged, since the load that caused the
    // write does not depend on it.
    if (const QString failure = SaveFileWriter::WriteWhole(assetFilePath, data); !failure.isEmpty()) {
        Debug::LogErrorFormat(QStringLiteral("Failed to write asset out to {0}. Error message: {1}"),
                              {assetFilePath, failure});
    }
}

// Takes a full path, as GetFilePathForAsset gives it. The Asset stays in the address map, so a
// later load downloads the picture again under the same name.
void AssetManager::DeleteAsset(const QString& assetFilePath) {
    if (QFile::exists(assetFilePath)) {
        QFile::remove(assetFilePath);
    } else {
        Debug::LogWarning(QStringLiteral("AssetManager DeleteAsset: Attempting to delete a non-existing asset: %1")
                              .arg(assetFilePath));
    }
}

void AssetManager::WaitForWrites() {
    writers_.waitForDone();
}

}  // namespace varnholm
