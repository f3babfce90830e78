#include "core/KZAdsHelper.hpp"

#include "engine/Device.hpp"
#include "engine/JavaBridge.hpp"

KZAdsHelper* KZAdsHelper::getAdsHelper() {
    static KZAdsHelper* helper = new KZAdsHelper();  // lives to the end of the process
    return helper;
}

void KZAdsHelper::callJava(const char* method) {
    // A method the Java side lacks is reported by the bridge; there is nothing to undo.
    if (auto found = engine::JavaBridge::getStaticMethodInfo(kJavaClass, method, "()V"))
        engine::JavaBridge::callStaticVoidMethod(*found);
}

void KZAdsHelper::showFullPageAds() { callJava("nativeShowFullPageAds"); }
void KZAdsHelper::OpenFBPage() { callJava("OpenFacebookPage"); }
void KZAdsHelper::OpenYoutube() { callJava("OpenYoutubePage"); }

void KZAdsHelper::vibrate(long value) { engine::Device::vibrate(static_cast<float>(value / 10)); }
