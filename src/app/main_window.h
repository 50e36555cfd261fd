// Everything the window tests reach: the application, the main frame, the
// list view and its model, and the command table.
#pragma once

#include "commands.h"
#include "font_check.h"
#include "main_frame.h"
#include "officer_list_model.h"
#include "profile.h"
#include "zel_app.h"
#include "zel_view.h"
