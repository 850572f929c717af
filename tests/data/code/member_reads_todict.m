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

// Sets *error, where the caller asks for it, to an error that gives reason; gives nil to return.
static id JVModelError(NSString* reason, NSError** error)
{
    if (error != NULL)
        *error = [NSError errorWithDomain:@"JVModelErrorDomain" code:1 userInfo:[NSDictionary dictionaryWithObject:reason forKey:NSLocalizedDescriptionKey]];
    return nil;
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

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.q] forKey:@"q"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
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

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.uid] forKey:@"uid"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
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

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.count] forKey:@"count"];
    [dict setObject:[NSNumber numberWithDouble:self.ratio] forKey:@"ratio"];
    [dict setObject:[NSNumber numberWithBool:self.on] forKey:@"on"];
    if (self.name != nil)
        [dict setObject:self.name forKey:@"name"];
    if (self.tags != nil)
        [dict setObject:self.tags forKey:@"tags"];
    if (self.meta != nil)
        [dict setObject:self.meta forKey:@"meta"];
    if (self.avatar_url != nil)
        [dict setObject:self.avatar_url forKey:@"avatar_url"];
    if (self.user != nil)
        [dict setObject:[self.user dictionaryRepresentation] forKey:@"user"];
    if (self.items != nil)
    {
        NSMutableArray* items_items = [NSMutableArray arrayWithCapacity:[self.items count]];
        for (items_Item* item_items in self.items)
            [items_items addObject:[item_items dictionaryRepresentation]];
        [dict setObject:items_items forKey:@"items"];
    }
    [dict setObject:[NSNumber numberWithUnsignedLongLong:self.big] forKey:@"big"];
    if (self.any != nil)
        [dict setObject:self.any forKey:@"any"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

