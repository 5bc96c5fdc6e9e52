/*
 * Gives marked declarations default visibility, so a shared library exports them.
 */
#pragma once

#define QDX_DATA_EXPORT __attribute__((visibility("default")))
