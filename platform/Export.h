/*
 * Marks symbols that stay exported when the default visibility is hidden.
 */
#pragma once

#define QDX_PLATFORM_EXPORT __attribute__((visibility("default")))
