// Chores on standard containers. Copying, pushing and iterating are the containers' own.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace jolo {

template <typename List, typename Value>
bool contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <typename Map>
std::vector<typename Map::key_type> keys(const Map& map) {
  std::vector<typename Map::key_type> result;
  result.reserve(map.size());
  for (const auto& entry : map) result.push_back(entry.first);
  return result;
}

// Appends `more` to `list`.
template <typename List, typename More>
List& add(List& list, const More& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
  return list;
}

// Sets every key of `more` in `map`, over what was there.
template <typename Map>
Map& merge(Map& map, const Map& more) {
  for (const auto& [key, value] : more) map.insert_or_assign(key, value);
  return map;
}

template <typename List>
std::optional<typename List::value_type> peek(const List& list) {
  if (list.empty()) return std::nullopt;
  return list.back();
}

// Takes the last element out.
template <typename List>
std::optional<typename List::value_type> pop(List& list) {
  if (list.empty()) return std::nullopt;
  std::optional last(std::move(list.back()));
  list.pop_back();
  return last;
}

// Takes the first element out.
template <typename List>
std::optional<typename List::value_type> shift(List& list) {
  if (list.empty()) return std::nullopt;
  std::optional first(std::move(list.front()));
  list.erase(list.begin());
  return first;
}

template <typename List>
void unshift(List& list, typename List::value_type value) {
  list.insert(list.begin(), std::move(value));
}

}  // namespace jolo
