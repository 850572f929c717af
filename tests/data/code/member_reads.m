// dict with the value of the first of keys that is there and not null set
// under key, when key is missing; dict itself otherwise.
static NSDictionary* JVWithFallbackKeys(NSDictionary* dict, NSString* key, NSArray* keys)
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return dict;
    id value = [dict objectForKey:key];
    if (value != nil && value != [NSNull null])
        return dict;
    for (NSString* fallback in keys)
    {
        value = [dict objectForKey:fallback];
        if (value != nil && value != [NSNull null])
        {
            NSMutableDictionary* filled = [NSMutableDictionary dictionaryWithDictionary:dict];
            [filled setObject:value forKey:key];
            return filled;
        }
    }
    return dict;
}

// dict with value set under key when key is missing or (with a class
// expected) holds a value of another class; dict itself otherwise.
static NSDictionary* JVWithDefault(NSDictionary* dict, NSString* key, id value, Class expected)
{
    BOOL isDictionary = [dict isKindOfClass:[NSDictionary class]];
    id current = isDictionary ? [dict objectForKey:key] : nil;
    if (current != nil && current != [NSNull null] && (expected == Nil || [current isKindOfClass:expected]))
        return dict;
    NSMutableDictionary* filled = isDictionary ? [NSMutableDictionary dictionaryWithDictionary:dict] : [NSMutableDictionary dictionary];
    [filled setObject:value forKey:key];
    return filled;
}

@implementation items_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.q = [[dict objectForKey:@"q"] intValue];
    }
    return self;
}

@end

@implementation Tuser

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.uid = [[dict objectForKey:@"uid"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        dict = JVWithDefault(dict, @"count", @(0), Nil);
        self.count = [[dict objectForKey:@"count"] intValue];
        dict = JVWithDefault(dict, @"ratio", @(-2.5e3), Nil);
        self.ratio = [[dict objectForKey:@"ratio"] doubleValue];
        dict = JVWithDefault(dict, @"on", [NSNumber numberWithBool:NO], Nil);
        self.on = [[dict objectForKey:@"on"] boolValue];
        dict = JVWithDefault(dict, @"name", @"n\"q?", Nil);
        self.name = [dict objectForKey:@"name"];
        dict = JVWithDefault(dict, @"tags", @[], Nil);
        self.tags = [dict objectForKey:@"tags"];
        dict = JVWithDefault(dict, @"meta", @{@"k": @(2)}, Nil);
        self.meta = [dict objectForKey:@"meta"];
        dict = JVWithFallbackKeys(dict, @"avatar_url", @[@"avatarUrl", @"avatar"]);
        self.avatar_url = [dict objectForKey:@"avatar_url"];
        dict = JVWithFallbackKeys(dict, @"user", @[@"person"]);
        self.user = [[Tuser alloc] initWithDictionary:[dict objectForKey:@"user"]];
        dict = JVWithFallbackKeys(dict, @"items", @[@"entries"]);

        NSArray* rawArray_items = [dict objectForKey:@"items"];
        NSMutableArray* array_items = [NSMutableArray arrayWithCapacity:[rawArray_items count]];
        for (NSDictionary* sub_items in rawArray_items)
        {
            items_Item* item = [[items_Item alloc] initWithDictionary:sub_items];
            [array_items addObject:item];
        }
        self.items = array_items;

        dict = JVWithDefault(dict, @"big", @(18446744073709551615U), Nil);
        self.big = [[dict objectForKey:@"big"] unsignedLongLongValue];
        dict = JVWithDefault(dict, @"any", @"s", Nil);
        self.any = [dict objectForKey:@"any"];
    }
    return self;
}

@end

