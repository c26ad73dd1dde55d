#pragma once

#include "lobby/model/vo/AssetLocation.hpp"

#include <string>
#include <string_view>

namespace korvane::lobby {

/// The settings that are built into the application, rather than read from the lobby's configuration.
/// The client's one instance is in the injector.
struct Config {
    static constexpr std::string_view CREDIT_PACKAGE_10K_IOS = "com.pellam.brannock.billing.coins_10k";
    static constexpr std::string_view CREDIT_PACKAGE_20K_IOS = "com.pellam.brannock.billing.coins_20k";
    static constexpr std::string_view CREDIT_PACKAGE_50K_IOS = "com.pellam.brannock.billing.coins_50k";
    static constexpr std::string_view CREDIT_PACKAGE_150K_IOS = "com.pellam.brannock.billing.coins_150k";
    static constexpr std::string_view CREDIT_PACKAGE_450K_IOS = "com.pellam.brannock.billing.coins_450k";
    static constexpr std::string_view CREDIT_PACKAGE_1000K_IOS = "com.pellam.brannock.billing.coins_1000k";

    static constexpr std::string_view CREDIT_PACKAGE_10K_ANDROID = CREDIT_PACKAGE_10K_IOS;
    static constexpr std::string_view CREDIT_PACKAGE_20K_ANDROID = CREDIT_PACKAGE_20K_IOS;
    static constexpr std::string_view CREDIT_PACKAGE_50K_ANDROID = CREDIT_PACKAGE_50K_IOS;
    static constexpr std::string_view CREDIT_PACKAGE_150K_ANDROID = CREDIT_PACKAGE_150K_IOS;
    static constexpr std::string_view CREDIT_PACKAGE_450K_ANDROID = CREDIT_PACKAGE_450K_IOS;
    static constexpr std::string_view CREDIT_PACKAGE_1000K_ANDROID = CREDIT_PACKAGE_1000K_IOS;

    static constexpr std::string_view PURCHASED_ANDROID = "android.test.purchased";
    static constexpr std::string_view PURCHASED_CANCELED = "android.test.canceled";
    static constexpr std::string_view PURCHASED_REFUNDED = "android.test.refunded";
    static constexpr std::string_view PURCHASED_ITEM_UNAVAILABLE = "android.test.item_unavailable";

    /// Where the lobby's start-up begins.
    std::string folderIndexUrl{AssetComponent::REMOTE_CONFIG_FOLDER_INDEX_URL};

    /// An operator fills in these four with what the social network and the stores have issued.
    std::string facebookAppId;
    std::string urlSchemeSuffix;
    /// The base64 text of an RSA public key.
    std::string GOOGLE_PLAY_INAPP_BILLING_KEY;
    std::string appStoreId;

    /// The publisher's web site, which a share on the wall links to.
    std::string shareAddress = "https://example.com/brannock";

    /// The application's identifier on each platform, which also names its local storage there.
    std::string applicationIdIos = "com.pellam.brannock";
    std::string applicationIdAndroid = "com.pellam.brannock";

    /// How long the device's store may take to answer a listing of purchases or a consumption, in seconds, before the
    /// answer counts as lost and the store is asked again.
    double storeAnswerTimeout = 30;

    /// The key that a `CryptingHelper` starts with.
    std::string cipherKey = "80627";
};

} // namespace korvane::lobby
