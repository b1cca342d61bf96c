#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace engine {

namespace {
// Builds the document as nlohmann's own parser does, but keeps the JSON pointer of the value
// being read (so an error can say where it is) and refuses nesting past kMaxJsonDepth (a
// deep enough file would otherwise overflow the stack of whoever walks the tree).
class PointerSax {
 public:
  explicit PointerSax(Json& root) : root_(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool v) { return Add(v); }
  bool number_integer(Json::number_integer_t v) { return Add(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Add(v); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return Add(v); }
  bool string(Json::string_t& v) { return Add(std::move(v)); }
  bool binary(Json::binary_t& v) { return Add(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& k) {
    Frame& f = frames_.back();
    f.token = JsonReader::EscapeToken(k);
    f.slot = &(*f.container)[k];
    return true;
  }
  bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
    error_ = "JSON parse error at byte " + std::to_string(byte) + ": " + e.what();
    return false;
  }

  const std::string& error() const { return error_; }
  // The value being read: in an open array the next one, below it the child being filled.
  std::string Pointer() const {
    std::string p;
    for (size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      const bool top = i + 1 == frames_.size();
      p += "/" + (f.container->is_array() ? std::to_string(top ? f.next : f.next - 1) : f.token);
    }
    return p;
  }

 private:
  struct Frame {
    Json* container;
    Json* slot = nullptr;  // in an object: the member the next value fills
    std::string token;     // in an object: the key of the value being read
    size_t next = 0;       // in an array: the index of the next value
  };

  Json* Place(Json&& v) {
    if (frames_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& f = frames_.back();
    if (f.container->is_array()) {
      f.container->push_back(std::move(v));
      ++f.next;
      return &f.container->back();
    }
    *f.slot = std::move(v);
    return f.slot;
  }
  bool Add(Json&& v) {
    Place(std::move(v));
    return true;
  }
  bool Open(Json&& empty) {
    if (frames_.size() >= kMaxJsonDepth) {
      error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    Json* c = Place(std::move(empty));
    frames_.push_back({c, nullptr, {}, 0});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Frame> frames_;
  std::string error_;
};
}  // namespace

std::optional<Json> ParseJson(std::string_view text, const std::string& source, std::string& error) {
  Json root;
  PointerSax sax(root);
  bool ok = false;
  std::string why;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &sax);
    why = sax.error();
  } catch (const Json::exception& e) {
    why = e.what();
  }
  if (ok) return root;
  const std::string at = sax.Pointer();
  error = source + ": " + (why.empty() ? std::string("JSON parse error") : why) + " at " + (at.empty() ? "/" : at);
  return std::nullopt;
}

}  // namespace engine
