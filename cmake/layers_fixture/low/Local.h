/*
 * An empty type whose header depends on no other layer.
 */
#pragma once
struct Local {};
