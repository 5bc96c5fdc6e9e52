/*
 * Keeps marked classes visible outside a shared library built with hidden symbols.
 */
#pragma once

#define QDX_BUSINESS_EXPORT __attribute__((visibility("default")))
