// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}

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
        self.q = [JVObjectForKey(dict, @"q", [NSNumber class]) intValue];
    }
    return self;
}

@end

@implementation Tuser

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.uid = [JVObjectForKey(dict, @"uid", [NSNumber class]) intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        dict = JVWithDefault(dict, @"count", @(0), [NSNumber class]);
        self.count = [JVObjectForKey(dict, @"count", [NSNumber class]) intValue];
        dict = JVWithDefault(dict, @"ratio", @(-2.5e3), [NSNumber class]);
        self.ratio = [JVObjectForKey(dict, @"ratio", [NSNumber class]) doubleValue];
        dict = JVWithDefault(dict, @"on", [NSNumber numberWithBool:NO], [NSNumber class]);
        self.on = [JVObjectForKey(dict, @"on", [NSNumber class]) boolValue];
        dict = JVWithDefault(dict, @"name", @"n\"q?", [NSString class]);
        self.name = JVObjectForKey(dict, @"name", [NSString class]);
        dict = JVWithDefault(dict, @"tags", @[], [NSArray class]);
        self.tags = JVObjectForKey(dict, @"tags", [NSArray class]);
        dict = JVWithDefault(dict, @"meta", @{@"k": @(2)}, [NSDictionary class]);
        self.meta = JVObjectForKey(dict, @"meta", [NSDictionary class]);
        dict = JVWithFallbackKeys(dict, @"avatar_url", @[@"avatarUrl", @"avatar"]);
        self.avatar_url = JVObjectForKey(dict, @"avatar_url", [NSString class]);
        dict = JVWithFallbackKeys(dict, @"user", @[@"person"]);
        self.user = JVObjectForKey(dict, @"user", [NSDictionary class]) ? [[Tuser alloc] initWithDictionary:[dict objectForKey:@"user"]] : nil;
        dict = JVWithFallbackKeys(dict, @"items", @[@"entries"]);

        NSArray* rawArray_items = JVObjectForKey(dict, @"items", [NSArray class]);
        NSMutableArray* array_items = [NSMutableArray arrayWithCapacity:[rawArray_items count]];
        for (NSDictionary* sub_items in rawArray_items)
        {
            if (![sub_items isKindOfClass:[NSDictionary class]])
                continue;
            items_Item* item = [[items_Item alloc] initWithDictionary:sub_items];
            [array_items addObject:item];
        }
        self.items = rawArray_items ? array_items : nil;

        dict = JVWithDefault(dict, @"big", @(18446744073709551615U), [NSNumber class]);
        self.big = [JVObjectForKey(dict, @"big", [NSNumber class]) unsignedLongLongValue];
        dict = JVWithDefault(dict, @"any", @"s", Nil);
        self.any = JVObjectForKey(dict, @"any", Nil);
    }
    return self;
}

@end

