#pragma once

#include <string_view>

namespace jsonvelmora {

// The one-line JSON text the source editor starts with (288 characters, UTF-8).
inline constexpr std::string_view kSampleJSON =
    R"json({"term":"第一学期","grade":3,"class":2,"teachers":{"math":"王老师", "english":"李老师"},"slogans":["好好学习，天天向上","知识就是力量","三年二班最棒"],"students":[{"name":"张三","age":17,"address":"西湖区","gender":"男","subjects":["数学","语文"]},{"name":"李四","age":18,"address":"上城区","gender":"女","subjects":["数学","语文","英语"]}]})json";

}  // namespace jsonvelmora
