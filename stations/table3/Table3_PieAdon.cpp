/*
 * Hands a pie topping's copy to the item manager, which chooses the pie.
 */
#include "stations/table3/Table3_PieAdon.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table3/Table3_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PieAdon);

void Table3_PieAdon::handOn(engine::GameObject& copy) { itemManager->placeItemInPie(&copy); }
