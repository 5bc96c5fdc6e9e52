/*
 * Defines the mark that keeps a symbol visible outside its shared library.
 */
#pragma once

#define QDX_CALCULATIONS_EXPORT __attribute__((visibility("default")))
