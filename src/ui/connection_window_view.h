#pragma once

#include "ui/form_view.h"

namespace ui {

/// The provider's host that the connection window dials.
inline constexpr const char* ProviderHost = "dial.kvorrel";

/// The connection window Form12: the host being dialled and the button
/// "Подключиться". It has no values of its own to show.
class ConnectionWindowView : public FormView {
    Q_OBJECT
public:
    explicit ConnectionWindowView(game::Game& game);
    void sync() override {}
};

}  // namespace ui
