/*
 * Matches the badge label by exact, case-sensitive text; empty matches neither.
 */
#include "config/ShopRecords.h"

bool ProductBaseData::IsMostPopular() const { return label == ShopData::MostPopular; }
bool ProductBaseData::IsBasePrices() const { return label == ShopData::BasePrices; }
