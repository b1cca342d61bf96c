#pragma once
// The base of records that are read from or written as JSON outside the configuration tables
// (the mission table and the mission save).
class JsonBase {
 public:
  virtual ~JsonBase() = default;
  virtual void Init() {}
};
