/*
 * Holds the replies that configure the app from the backend: update notice, web pages, news,
 * translations and server time. They are plain data with a Fields list that pairs JSON keys with
 * members, and no reply here depends on another. The enum of the news posts also needs the name
 * table at the end, through which the JSON binding knows its values.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/backend/SupportedAppLanguage.h"

#include <QDateTime>
#include <QString>

#include <string_view>

namespace varnholm {

/// Reply of "appVersion": the minimum supported version and its update dialog.
struct AppUpdate {
    // Plain text, so compare it part by part: as strings, "1.10.0" sorts before "1.9.0".
    QString Version;
    QString UpdateTitle;
    QString UpdateDescription;
    QString UpdateUrl;
    bool IsForced = false;

    static constexpr std::string_view JsonTypeName = "AppUpdate";

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Version", self.Version);
        v("UpdateTitle", self.UpdateTitle);
        v("UpdateDescription", self.UpdateDescription);
        v("UpdateUrl", self.UpdateUrl);
        v("IsForced", self.IsForced);
    }
};

/// Reply of "config/websiteSettings/": the operator's lounge and parking pages.
struct AppWebsiteSettings {
    // Each language has its own member and key, so a further language means new members and new
    // lines in Fields, not just new data.
    QString LoungeWebUrlFi;
    QString LoungeWebUrlEn;
    QString ParkingWebUrlFi;
    QString ParkingWebUrlEn;
    QString TokenParameter;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("LoungeWebUrlFi", self.LoungeWebUrlFi);
        v("LoungeWebUrlEn", self.LoungeWebUrlEn);
        v("ParkingWebUrlFi", self.ParkingWebUrlFi);
        v("ParkingWebUrlEn", self.ParkingWebUrlEn);
        v("TokenParameter", self.TokenParameter);
    }
};

/// Reply of "news/newsroom".
struct NewsroomConfiguration {
    QString NewsroomUrl;
    QString ArticleIdentifier;
    QString TrafficNewsUrl;
    QString WebViewModeQueryParam;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("NewsroomUrl", self.NewsroomUrl);
        v("ArticleIdentifier", self.ArticleIdentifier);
        v("TrafficNewsUrl", self.TrafficNewsUrl);
        v("WebViewModeQueryParam", self.WebViewModeQueryParam);
    }
};

// A new value also needs a row in the EnumNames table below; the array takes its size from its
// rows, so the compiler does not report a missing one.
enum class CrisisNewsAttentionType { Traffic = 0, Crisis = 1 };

/// One entry of "news/crisisnews".
struct NewsPost {
    QString Title;
    QString Ingress;
    QString Text;
    QString Slug;
    QString Image;
    // Preset to MinDateTime(), so code that looks for a post without a date has to compare with
    // that value.
    QDateTime StartDate = MinDateTime();
    CrisisNewsAttentionType AttentionType = CrisisNewsAttentionType::Traffic;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Title", self.Title);
        v("Ingress", self.Ingress);
        v("Text", self.Text);
        v("Slug", self.Slug);
        v("Image", self.Image);
        // This key and the next are snake case, while the others repeat the member's name.
        v("start_date", self.StartDate);
        v("attention_type", self.AttentionType);
    }
};

/// All translations of one language, entry of "localization/strings".
struct LocalizedStringData {
    SupportedAppLanguage LanguageCode = SupportedAppLanguage::Unknown;
    int Version = 0;
    // The translations stay one string at this level; whoever uses them has to take the text
    // apart.
    QString Data;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("LanguageCode", self.LanguageCode);
        v("Version", self.Version);
        v("Data", self.Data);
    }
};

/// Reply of "time/utc".
struct ServerTime {
    QDateTime Time = MinDateTime();

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Time", self.Time);
    }
};

}  // namespace varnholm

// Has to be declared before EnumNames is first used for this enum. It can still follow NewsPost,
// because Fields is a template and is not instantiated until someone visits it.
template <>
struct varnholm::json::EnumNames<varnholm::CrisisNewsAttentionType> {
    // Each row joins a value to two spellings, which differ in case here: "Traffic" and "traffic".
    static constexpr std::array entries{
        EnumEntry<CrisisNewsAttentionType>{CrisisNewsAttentionType::Traffic, "Traffic", "traffic"},
        EnumEntry<CrisisNewsAttentionType>{CrisisNewsAttentionType::Crisis, "Crisis", "crisis"},
    };
};
