#pragma once
// The app's Java side as this program provides it: the static methods of
// "com/helper/ads/AdsHelper" that the platform bridge calls. A full-page ad shows
// nothing (there is no ad network on the desktop); the social pages open in the default
// browser (logged instead, headless; see engine/Device.hpp). The addresses are ours and
// live here, in one place.

#include <string_view>

namespace engine::java_side {

inline constexpr std::string_view kAdsHelperClass = "com/helper/ads/AdsHelper";
inline constexpr std::string_view kShowFullPageAds = "nativeShowFullPageAds";
inline constexpr std::string_view kOpenSocialPage = "OpenFacebookPage";
inline constexpr std::string_view kOpenVideoChannel = "OpenYoutubePage";
inline constexpr std::string_view kNoArgumentsVoid = "()V";

inline constexpr std::string_view kSocialPageUrl = "https://www.facebook.com/plumbrook.games";
inline constexpr std::string_view kVideoChannelUrl = "https://www.youtube.com/@plumbrookgames";

// Registers the methods above with the JavaBridge.
void registerAppMethods();

} // namespace engine::java_side
