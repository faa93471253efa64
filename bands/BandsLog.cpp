// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandsLog.h"

Q_LOGGING_CATEGORY(lcBands, "orvane.bands")
