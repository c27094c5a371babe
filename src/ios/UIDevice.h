#pragma once

#include <string>

namespace ios {

enum UIUserInterfaceIdiom : int {
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
};

// The device the game runs on: phone or tablet, the system version and
// whether it has a network (from the stand-in's platform settings).
class UIDevice {
public:
    static UIDevice& currentDevice();

    UIUserInterfaceIdiom userInterfaceIdiom() const { return m_idiom; }
    void setUserInterfaceIdiom(UIUserInterfaceIdiom idiom) { m_idiom = idiom; }
    const std::string& systemVersion() const { return m_systemVersion; }
    void setSystemVersion(std::string version) { m_systemVersion = std::move(version); }
    // Without a network, loads from the promotion service fail.
    bool isNetworkAvailable() const { return m_networkAvailable; }
    void setNetworkAvailable(bool available) { m_networkAvailable = available; }

private:
    UIUserInterfaceIdiom m_idiom = UIUserInterfaceIdiomPhone;
    std::string m_systemVersion = "6.0";
    bool m_networkAvailable = true;
};

}
