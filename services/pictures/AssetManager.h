#pragma once

#include "platform/net/HttpClient.h"
#include "platform/rx/Observable.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

namespace varnholm {

/// The picture cache on disk: a picture is downloaded once by its address and kept as a file in the
/// cache folder, which every later load of that address reads. Only what decodes as a picture is
/// kept; only http and https addresses are fetched, and no address can name a file outside the
/// folder. Main thread only, except the file writes, which run on a worker thread.
class AssetManager {
public:
    /// One distinct address and the file it is kept in.
    struct Asset {
        QString FileExt;
        QString LocalFilename;
        QString Url;
    };

    /// A finished load: where the picture was read from, its bytes and the decoded picture.
    struct LoadedPicture {
        QUrl RequestUrl;
        QByteArray Data;
        QImage Image;
    };
    using Result = std::shared_ptr<const LoadedPicture>;

    /// `dataFolder` holds the cache folder "Data"; `client` fetches the pictures.
    AssetManager(QString dataFolder, std::shared_ptr<net::HttpClient> client);
    /// Waits for the file writes still running.
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    /// The cache folder, created when missing.
    QString ApplicationAssetPath() const;

    /// Cold: each subscription reads the stored file or downloads; disposing aborts the download.
    /// An address that cannot be loaded is logged and gives an observable that ends at once.
    rx::Observable<Result> LoadAsset(const QString& url);
    rx::Observable<Result> LoadAsset(const std::shared_ptr<Asset>& asset);
    /// Every load at once; the array of results when all have ended.
    rx::Observable<std::vector<Result>> LoadAssets(const std::vector<QString>& urls);

    bool IsStoredLocally(const Asset& asset) const;
    /// "file://" and the stored file when there is one, else the address.
    QString AbsoluteUri(const Asset& asset) const;

    /// The upper-case hexadecimal MD5 of the address's ASCII bytes followed by the extension.
    static QString GetFileName(const QString& url, const QString& fileExt);
    /// The extension of the address's last segment, cut before a "?"; empty unless it is a plain
    /// extension of letters and digits, so that a file name never leaves the folder.
    static QString GetFileExtension(const QString& url);
    QString GetFilePathForAsset(const QString& localFileName) const;
    QString GetFilePathForAsset(const Asset& asset) const { return GetFilePathForAsset(asset.LocalFilename); }

    /// Writes the bytes as the whole file, through a temporary file and a rename.
    static void SaveAsset(const QString& assetFilePath, const QByteArray& data);
    void DeleteAsset(const QString& assetFilePath);

    /// Waits until every file write started so far has ended.
    void WaitForWrites();

private:
    std::shared_ptr<Asset> FindOrCreate(const QString& url);
    void StartWrite(const QString& path, QByteArray data);

    QString dataFolder_;
    std::shared_ptr<net::HttpClient> client_;
    std::map<QString, std::shared_ptr<Asset>> _urlToAsset;
    QThreadPool writers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
