#pragma once

#include <array>
#include <string>
#include <vector>

#include "side_windows/internet_windows.h"
#include "ui/form_view.h"

namespace side_windows {
class Internet;
}

namespace ui {

/// The addresses that the Internet window's three links show: the bank
/// site's, the download site's and the virus site's.
inline constexpr const char* BankSiteAddress = "www.bank.kvorrel";
inline constexpr const char* DownloadSiteAddress = "www.download.kvorrel";
inline constexpr const char* VirusSiteAddress = "www.virus.kvorrel";

/// The Internet window Form14: three links, the page they chose, the online
/// clock, the page bar and the bank page's amount boxes.
class InternetWindowView : public FormView {
    Q_OBJECT
public:
    explicit InternetWindowView(game::Game& game);
    void sync() override;

    /// The controls of a page, shown only while it is the page.
    const std::vector<QWidget*>& page(side_windows::InternetPage page) const { return pages_.at(static_cast<int>(page)); }

private:
    void addToPage(side_windows::InternetPage page, QWidget* widget);

    side_windows::Internet& rules_;
    std::array<std::vector<QWidget*>, 3> pages_;
    int shownPage_ = -1;
    QLabel* onlineDays_ = nullptr;
    QLabel* onlineHour_ = nullptr;
    std::string shownDays_;
    std::string shownHour_;
    QProgressBar* bar_ = nullptr;
    std::array<TextBox*, side_windows::InternetWindow::BankRows> amounts_{};
};

}  // namespace ui
