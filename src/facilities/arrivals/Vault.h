#pragma once
// The vault of tips. Only its tip coefficients are here so far; the facility itself follows.
class Vault {
 public:
  // One visitor's tip = B + sqrt(sum of unit values) x A; 1.0 until the configuration is loaded.
  inline static float gratuityCoefficient_A = 1.0f;
  inline static float gratuityCoefficient_B = 1.0f;
};
