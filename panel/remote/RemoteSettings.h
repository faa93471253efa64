// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The remote-control keys of section [StartUp].
namespace orvane::settings_keys {

inline constexpr std::string_view kRemoteEnabled = "Remote_Enabled";
inline constexpr std::string_view kRemotePort = "Remote_Port";
inline constexpr std::string_view kRemoteAllowAll = "Remote_AllowAll";
inline constexpr std::string_view kRemoteFollowBand = "Remote_FollowBand";
inline constexpr std::string_view kRemoteSwitchOn = "Remote_SwitchOn";

} // namespace orvane::settings_keys
