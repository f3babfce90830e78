#pragma once
// The bridge to the app's Java side (full-page ad, the maker's social pages) and to the
// device's vibration. Every call is fire-and-forget: nothing comes back, nothing waits.
// The Java calls are static void methods without arguments of "com/helper/ads/AdsHelper",
// reached through the engine's JNI-style bridge (engine/JavaBridge.hpp).
//
// One instance, made on first use and never destroyed. Main thread only.

class KZAdsHelper {
public:
    static constexpr const char* kJavaClass = "com/helper/ads/AdsHelper";

    static KZAdsHelper* getAdsHelper();

    void showFullPageAds();  // "nativeShowFullPageAds"
    void OpenFBPage();       // "OpenFacebookPage"
    void OpenYoutube();      // "OpenYoutubePage"

    // Hands value / 10 (integer division) to the device vibration: 30, 50 and 500 give
    // 3.0, 5.0 and 50.0. Callers ask the settings store first.
    void vibrate(long value);

    KZAdsHelper(const KZAdsHelper&) = delete;
    KZAdsHelper& operator=(const KZAdsHelper&) = delete;

private:
    KZAdsHelper() = default;
    static void callJava(const char* method);
};
