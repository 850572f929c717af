// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}

@implementation Tq"k

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.in = JVObjectForKey(dict, @"in", [NSString class]);
    }
    return self;
}

@end

@implementation mobjs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.w = [JVObjectForKey(dict, @"w", [NSNumber class]) intValue];
    }
    return self;
}

@end

@implementation user-list_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.r = [JVObjectForKey(dict, @"r", [NSNumber class]) intValue];
    }
    return self;
}

@end

@implementation objs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.q = [JVObjectForKey(dict, @"q", [NSNumber class]) intValue];
    }
    return self;
}

@end

@implementation Te

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
    }
    return self;
}

@end

@implementation To

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [JVObjectForKey(dict, @"a", [NSNumber class]) intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.n = [JVObjectForKey(dict, @"n", [NSNumber class]) intValue];
        self.f = [JVObjectForKey(dict, @"f", [NSNumber class]) floatValue];
        self.num = JVObjectForKey(dict, @"num", [NSNumber class]);
        self.t = [JVObjectForKey(dict, @"t", [NSNumber class]) boolValue];
        self.s = JVObjectForKey(dict, @"s", [NSString class]);
        self.ms = JVObjectForKey(dict, @"ms", [NSString class]) ? [NSMutableString stringWithString:[dict objectForKey:@"ms"]] : nil;
        self.z = JVObjectForKey(dict, @"z", [NSNull class]);
        self.zs = JVObjectForKey(dict, @"zs", [NSString class]);
        self.zo = JVObjectForKey(dict, @"zo", Nil);
        self.o = JVObjectForKey(dict, @"o", [NSDictionary class]) ? [[To alloc] initWithDictionary:[dict objectForKey:@"o"]] : nil;
        self.e = JVObjectForKey(dict, @"e", [NSDictionary class]) ? [[Te alloc] initWithDictionary:[dict objectForKey:@"e"]] : nil;
        self.d = JVObjectForKey(dict, @"d", [NSDictionary class]);
        self.md = JVObjectForKey(dict, @"md", [NSDictionary class]) ? [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"md"]] : nil;
        self.arr = JVObjectForKey(dict, @"arr", [NSArray class]);
        self.marr = JVObjectForKey(dict, @"marr", [NSArray class]) ? [NSMutableArray arrayWithArray:[dict objectForKey:@"marr"]] : nil;
        self.set = JVObjectForKey(dict, @"set", Nil);

        NSArray* rawArray_objs = JVObjectForKey(dict, @"objs", [NSArray class]);
        NSMutableArray* array_objs = [NSMutableArray arrayWithCapacity:[rawArray_objs count]];
        for (NSDictionary* sub_objs in rawArray_objs)
        {
            if (![sub_objs isKindOfClass:[NSDictionary class]])
                continue;
            objs_Item* item = [[objs_Item alloc] initWithDictionary:sub_objs];
            [array_objs addObject:item];
        }
        self.objs = rawArray_objs ? array_objs : nil;


        NSArray* rawArray_users = JVObjectForKey(dict, @"user-list", [NSArray class]);
        NSMutableArray* array_users = [NSMutableArray arrayWithCapacity:[rawArray_users count]];
        for (NSDictionary* sub_users in rawArray_users)
        {
            if (![sub_users isKindOfClass:[NSDictionary class]])
                continue;
            user-list_Item* item = [[user-list_Item alloc] initWithDictionary:sub_users];
            [array_users addObject:item];
        }
        self.users = rawArray_users ? array_users : nil;


        NSArray* rawArray_mobjs = JVObjectForKey(dict, @"mobjs", [NSArray class]);
        NSMutableArray* array_mobjs = [NSMutableArray arrayWithCapacity:[rawArray_mobjs count]];
        for (NSDictionary* sub_mobjs in rawArray_mobjs)
        {
            if (![sub_mobjs isKindOfClass:[NSDictionary class]])
                continue;
            mobjs_Item* item = [[mobjs_Item alloc] initWithDictionary:sub_mobjs];
            [array_mobjs addObject:item];
        }
        self.mobjs = rawArray_mobjs ? array_mobjs : nil;

        self.q"k = JVObjectForKey(dict, @"q\"k", [NSDictionary class]) ? [[Tq"k alloc] initWithDictionary:[dict objectForKey:@"q\"k"]] : nil;
    }
    return self;
}

@end

