#include "platform/java/AppJavaSide.hpp"

#include "engine/Device.hpp"
#include "engine/JavaBridge.hpp"

namespace engine::java_side {

void registerAppMethods() {
    // The ad is the Java side's business; on this platform there is none to show.
    JavaBridge::registerStaticVoidMethod(kAdsHelperClass, kShowFullPageAds, kNoArgumentsVoid, [] {});
    JavaBridge::registerStaticVoidMethod(kAdsHelperClass, kOpenSocialPage, kNoArgumentsVoid,
                                         [] { Device::openUrl(kSocialPageUrl); });
    JavaBridge::registerStaticVoidMethod(kAdsHelperClass, kOpenVideoChannel, kNoArgumentsVoid,
                                         [] { Device::openUrl(kVideoChannelUrl); });
}

} // namespace engine::java_side
