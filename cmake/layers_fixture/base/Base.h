/*
 * An empty type in a header that itself includes nothing.
 */
#pragma once
struct Base {};
